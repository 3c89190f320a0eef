// The app data folder: name checks, whole-file reads and crash-safe replacing writes.
#include "engine/store/app_data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Maps names to paths under one root and runs file operations on them. Join does the checking and
// throws; Resolve turns that exception into a log line and an empty result, which the operations
// report as failure. Text and byte reads share ReadWhole. Both kinds of write meet in
// WriteAtomically, which fills a temporary file, flushes it, renames it over the target and syncs
// the folder, in that order.
std::string Quoted(std::string_view name) {
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted.append(1, '"').append(name).append(1, '"');
  return quoted;
}

// Compares whole path components, so /a/b holds /a/b/c and itself but not /a/bc. Links must
// already be resolved in both paths.
bool IsUnder(const fs::path& path, const fs::path& root) {
  return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

// A hidden mkstemp pattern in the target's own folder, so the rename never crosses file systems.
std::string TemporaryBeside(const fs::path& path) {
  // For /r/prefs.json this gives /r/.prefs.json.tmp-XXXXXX; mkostemp replaces the X's with a
  // unique ending.
  std::string pattern = path.parent_path().string();
  pattern.append("/.").append(path.filename().string()).append(".tmp-XXXXXX");
  return pattern;
}

// write() may accept only part of the data: if it takes 4096 of 10000 bytes, the loop goes on with
// the other 5904. On failure errno is left for the caller.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Makes a rename survive a power cut as well: the folder entry itself must reach the disk.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failure is ignored here, as the rename has already happened.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

template <class Container>
std::optional<Container> ReadWhole(const fs::path& path, std::string_view name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // A missing file is an ordinary result and is not logged. An existing empty file gives an
    // empty container, not nullopt.
    if (errno != ENOENT) Log::Warning("app data: cannot read " + Quoted(name) + ": " + std::strerror(errno));
    return std::nullopt;
  }
  Container content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    Log::Warning("app data: reading " + Quoted(name) + " failed");
    return std::nullopt;
  }
  return content;
}

}  // namespace

fs::path AppDataFolder::DefaultRoot(std::string_view appName) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored. With HOME unset or empty too, the folder lies under the
  // current directory.
  if (dataHome && *dataHome == '/') return fs::path(dataHome) / appName;
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / appName;
}

AppDataFolder::AppDataFolder(fs::path root) : root_(fs::absolute(root).lexically_normal()) {
  // Normalising "/a/b/" keeps an empty last component, which is dropped here; "/" has no relative
  // part and stays as it is.
  if (!root_.has_filename() && root_.has_relative_path()) root_ = root_.parent_path();
}

fs::path AppDataFolder::Join(std::string_view name) const {
  if (name.find('\0') != std::string_view::npos) {
    throw PathOutsideFolderError("app data: a name with a NUL byte is refused");
  }
  // Leading slashes must go, because joining an absolute path would replace the root. A name made
  // only of slashes becomes empty and means the root itself.
  std::string_view relative = name.substr(std::min(name.find_first_not_of('/'), name.size()));
  fs::path normal = fs::path(relative).lexically_normal();
  // After normalising, a ".." that leads out can only stand in front: "a/../b" becomes "b" and
  // passes, "a/../../b" becomes "../b" and is refused.
  if (!normal.empty() && *normal.begin() == "..") {
    throw PathOutsideFolderError("app data: " + Quoted(name) + " leads outside the folder");
  }
  fs::path joined = normal.empty() || normal == "." ? root_ : root_ / normal;

  std::error_code error;
  // Follows links in the part of the path that exists and accepts a tail that does not, so names
  // of new files work. An error while resolving counts as a refusal.
  fs::path realRoot = fs::weakly_canonical(root_, error);
  fs::path realJoined = error ? fs::path() : fs::weakly_canonical(joined, error);
  if (error || !IsUnder(realJoined, realRoot)) {
    throw PathOutsideFolderError("app data: " + Quoted(name) + " leads outside the folder through a link");
  }
  return joined;
}

std::optional<fs::path> AppDataFolder::Resolve(std::string_view name, std::string_view action) const {
  try {
    return Join(name);
  } catch (const PathOutsideFolderError& refused) {
    Log::Error(std::string(refused.what()) + "; not allowed to " + std::string(action));
    return std::nullopt;
  }
}

bool AppDataFolder::Exists(std::string_view name) const {
  auto path = Resolve(name, "test it");
  std::error_code error;
  return path && fs::exists(*path, error);
}

std::optional<std::string> AppDataFolder::ReadText(std::string_view name) const {
  auto path = Resolve(name, "read it");
  if (!path) return std::nullopt;
  return ReadWhole<std::string>(*path, name);
}

std::optional<std::vector<std::uint8_t>> AppDataFolder::ReadBytes(std::string_view name) const {
  auto path = Resolve(name, "read it");
  if (!path) return std::nullopt;
  return ReadWhole<std::vector<std::uint8_t>>(*path, name);
}

bool AppDataFolder::WriteText(std::string_view name, std::string_view text) const {
  return WriteAtomically(name, text.data(), text.size());
}

bool AppDataFolder::WriteBytes(std::string_view name, const std::vector<std::uint8_t>& bytes) const {
  return WriteAtomically(name, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool AppDataFolder::WriteAtomically(std::string_view name, const char* data, std::size_t size) const {
  auto path = Resolve(name, "write it");
  if (!path) return false;
  auto fail = [&](const std::string& why) {
    Log::Error("app data: cannot write " + Quoted(name) + ": " + why);
    return false;
  };
  fs::path folder = path->parent_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return fail(error.message());
  // Caught before a temporary file is made, since a file cannot be renamed over a folder.
  if (fs::is_directory(*path, error)) return fail("it is a folder");

  std::string temporary = TemporaryBeside(*path);
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // incomplete content.
  bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
  // Saved at once because close() and unlink() may overwrite errno.
  int savedErrno = errno;
  written = (::close(fd) == 0) && written;
  if (!written || ::rename(temporary.c_str(), path->c_str()) != 0) {
    // The writing went well, so the rename failed and its errno is the one to report.
    if (written) savedErrno = errno;
    ::unlink(temporary.c_str());
    return fail(std::strerror(savedErrno));
  }
  SyncFolder(folder);
  return true;
}

bool AppDataFolder::Delete(std::string_view name) const {
  auto path = Resolve(name, "delete it");
  if (!path) return false;
  std::error_code error;
  // A missing file sets no error and so counts as deleted. An empty folder is removed too, while
  // one with content gives an error.
  fs::remove(*path, error);
  if (error) Log::Warning("app data: cannot delete " + Quoted(name) + ": " + error.message());
  return !error;
}

bool AppDataFolder::CreateFolder(std::string_view name) const {
  auto path = Resolve(name, "create it");
  if (!path) return false;
  std::error_code error;
  fs::create_directories(*path, error);
  if (error) Log::Warning("app data: cannot create folder " + Quoted(name) + ": " + error.message());
  // Asks the disk, because create_directories returns false for a folder that was already there.
  return fs::is_directory(*path, error);
}

std::optional<std::chrono::system_clock::time_point> AppDataFolder::LastWriteTime(
    std::string_view name) const {
  auto path = Resolve(name, "read its time");
  struct stat info {};
  if (!path || ::stat(path->c_str(), &info) != 0) return std::nullopt;
  // stat counts from the Unix epoch, as system_clock does, so no conversion between clocks is
  // needed.
  auto sinceEpoch =
      std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

}  // namespace engine
