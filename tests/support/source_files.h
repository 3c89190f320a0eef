// Files of the source tree that tests read as they are shipped (settings, the localisation file).
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::testing {

// The whole text of a file under the repository root; empty when it cannot be read.
inline std::string ReadSourceFile(const std::string& relativePath) {
  std::ifstream in(std::filesystem::path(PETHOUSE_SOURCE_DIR) / relativePath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine::testing
