// The app data folder: the one place on disk the game reads and writes, with names kept inside it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Thrown by AppDataFolder::Join when a name would lead outside the folder.
class PathOutsideFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AppDataFolder {
 public:
  // The per-user default for an app: $XDG_DATA_HOME/<appName>, else ~/.local/share/<appName>.
  static std::filesystem::path DefaultRoot(std::string_view appName);

  // The folder need not exist yet; it is made on the first write.
  explicit AppDataFolder(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // "/Data/prefs.json" and "Data/prefs.json" both name a file under the folder.
  // Throws PathOutsideFolderError for names that lead out (.., links pointing outside, NUL bytes).
  std::filesystem::path Join(std::string_view name) const;

  // The operations below never throw: a refused name or a failed read or write is logged and
  // reported through the result, and never leaves a half-written file behind.
  bool Exists(std::string_view name) const;
  std::optional<std::string> ReadText(std::string_view name) const;
  std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) const;
  // Replaces the whole file at once (temporary file, flushed to disk, renamed over the old one).
  bool WriteText(std::string_view name, std::string_view text) const;
  bool WriteBytes(std::string_view name, const std::vector<std::uint8_t>& bytes) const;
  // True when the file is gone afterwards (also when it never existed).
  bool Delete(std::string_view name) const;
  // Makes the folder and its parents; true when it exists afterwards.
  bool CreateFolder(std::string_view name) const;
  std::optional<std::chrono::system_clock::time_point> LastWriteTime(std::string_view name) const;

 private:
  std::optional<std::filesystem::path> Resolve(std::string_view name, std::string_view action) const;
  bool WriteAtomically(std::string_view name, const char* data, std::size_t size) const;

  std::filesystem::path root_;
};

}  // namespace engine
