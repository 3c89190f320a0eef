// Files are looked up by plain name in one folder only; nothing a request names can leave it.
#include "server/lib/storage_files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/crypto/hex_text.h"
#include "server/lib/record_text.h"

namespace server {

// Finds files of one folder by name and hands them out mapped or as a copy. Read and Open both
// resolve the name through PathOf, which accepts only what IsPlainFileName allows and only regular
// files. Open gives an OpenFile that owns its mapping and descriptor; Read gives a string and is
// the way that can alter the version record.
bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 100 || name.front() == '.') return false;
  for (char c : name) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '.' || c == '_' || c == '-';
    if (!allowed) return false;
  }
  return true;
}

StorageFiles::StorageFiles(std::filesystem::path folder, std::string dataKey)
    : folder_(std::move(folder)), dataKey_(std::move(dataKey)) {}

OpenFile::~OpenFile() {
  munmap(const_cast<void*>(mapped_), size_);
  close(descriptor_);
}

std::optional<std::filesystem::path> StorageFiles::PathOf(std::string_view name) const {
  if (folder_.empty() || !IsPlainFileName(name)) return std::nullopt;
  std::filesystem::path path = folder_ / std::string(name);
  std::error_code error;
  // The error_code overload makes a failed lookup return false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return path;
}

std::shared_ptr<const OpenFile> StorageFiles::Open(std::string_view name) const {
  const std::optional<std::filesystem::path> path = PathOf(name);
  if (!path) return nullptr;
  const int descriptor = open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  // Checked again on the open descriptor, because the path may name something else since PathOf
  // looked; the size then belongs to the very file that is mapped.
  const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  const auto size = regular ? static_cast<std::size_t>(status.st_size) : 0;
  // An empty file has nothing to map; it goes out as the empty copy Read gives.
  void* mapped = size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
  // Empty files, non-regular ones and failed mappings all arrive here, and no OpenFile owns the
  // descriptor yet, so it is closed by hand.
  if (mapped == MAP_FAILED) {
    close(descriptor);
    return nullptr;
  }
  return std::make_shared<const OpenFile>(descriptor, mapped, size);
}

std::optional<std::string> StorageFiles::ReadFile(std::string_view name) const {
  const std::optional<std::filesystem::path> path = PathOf(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> StorageFiles::Read(std::string_view name, bool maintenance) const {
  std::optional<std::string> bytes = ReadFile(name);
  if (!bytes || !maintenance || name != kVersionRecordName) return bytes;
  // The record is stored encrypted, so it is decrypted, changed and encrypted again under the same
  // key; the file on disk stays as it was.
  const std::string record = engine::crypto::DecryptHexText(dataKey_, *bytes);
  return engine::crypto::EncryptHexText(dataKey_, ReplaceRecordValue(record, "status:", "0"));
}

}  // namespace server
