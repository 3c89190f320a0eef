// The storage endpoint's files: the content version record and the packages the content tool built.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::string_view kVersionRecordName = "bundleversionAndroid";

// A file of the storage folder, open and mapped for sending: its bytes go to the socket from the system's
// cache of the file, without a copy of their own, and nothing is held once the reply is sent.
class OpenFile {
 public:
  OpenFile(int descriptor, const void* mapped, std::size_t size)
      : descriptor_(descriptor), mapped_(mapped), size_(size) {}
  ~OpenFile();  // unmaps and closes
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string_view Bytes() const { return {static_cast<const char*>(mapped_), size_}; }
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_;
  const void* mapped_;
  std::size_t size_;
};

class StorageFiles {
 public:
  // An empty folder serves nothing.
  StorageFiles(std::filesystem::path folder, std::string dataKey);

  // The file's bytes; nullopt for a missing file or a name that is not a plain file name.
  // In maintenance the version record is served with "status:0".
  std::optional<std::string> Read(std::string_view name, bool maintenance) const;
  // The file mapped for sending as it is; none as for Read, and for an empty file or one that cannot be
  // mapped (Read serves those).
  std::shared_ptr<const OpenFile> Open(std::string_view name) const;

 private:
  std::optional<std::string> ReadFile(std::string_view name) const;
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  std::filesystem::path folder_;
  std::string dataKey_;
};

// Letters, digits, ".", "_" and "-", not starting with "."; at most 100 characters.
bool IsPlainFileName(std::string_view name);

}  // namespace server
