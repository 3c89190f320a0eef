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

// A file of the storage folder mapped for sending: its bytes go to the socket from the system's cache
// of the file, without a copy of their own, and nothing is held once the reply is sent.
class OpenFile {
 public:
  OpenFile(const void* mapped, std::size_t size) : mapped_(mapped), size_(size) {}
  ~OpenFile();  // unmaps
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string_view Bytes() const { return {static_cast<const char*>(mapped_), size_}; }
  // The whole pages in [begin, end) are sent: they leave this process (they stay in the system's cache of
  // the file, and come back from it if read again).
  void Release(std::size_t begin, std::size_t end) const;

 private:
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
