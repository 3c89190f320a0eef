// Where the content tests find the sources, the settings and the built content.
#pragma once

#include <filesystem>

namespace content::testing {

inline std::filesystem::path SourceDir() {
  return std::filesystem::path(PETHOUSE_SOURCE_DIR) / "content";
}
inline std::filesystem::path SettingsFile() {
  return std::filesystem::path(PETHOUSE_SOURCE_DIR) / "config" / "settings.json";
}
inline std::filesystem::path StorageDir() {
  return std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33";
}
inline std::filesystem::path ResourcesDir() {
  return std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources";
}
inline std::filesystem::path WorkDir() {
  return std::filesystem::path(PETHOUSE_BINARY_DIR) / "content-work";
}

}  // namespace content::testing
