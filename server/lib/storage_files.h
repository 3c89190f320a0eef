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

// An open file of the storage folder, read piece by piece while it is sent.
class OpenFile {
 public:
  OpenFile(int descriptor, std::size_t size) : descriptor_(descriptor), size_(size) {}
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::size_t Size() const { return size_; }
  // Up to `length` bytes from `offset` into `into`; the count read, 0 at the end or on an error.
  std::size_t ReadAt(std::size_t offset, char* into, std::size_t length) const;

 private:
  int descriptor_;
  std::size_t size_;
};

class StorageFiles {
 public:
  // An empty folder serves nothing.
  StorageFiles(std::filesystem::path folder, std::string dataKey);

  // The file's bytes; nullopt for a missing file or a name that is not a plain file name.
  // In maintenance the version record is served with "status:0".
  std::optional<std::string> Read(std::string_view name, bool maintenance) const;
  // The file opened for sending as it is, without holding it in memory; none as for Read.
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
