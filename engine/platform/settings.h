// The deployment settings (addresses, data keys, pass phrases, links) read once from a JSON file.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Values are secrets: nothing here logs or prints them, and error messages name keys only.
class Settings {
 public:
  // Throws std::runtime_error naming the file and the problem (never a value).
  static Settings LoadFile(const std::filesystem::path& path);
  static Settings FromJson(std::string_view text);

  // The FILE of "--settings FILE" or "--settings=FILE", if given.
  static std::optional<std::filesystem::path> PathFromCommandLine(int argc, const char* const* argv);

  // "" when missing.
  const std::string& Get(std::string_view key) const;
  // The named entry of "links"; "" when missing.
  std::string Link(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> links_;
};

}  // namespace engine
