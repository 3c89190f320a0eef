// The content build: draws the art and writes the ten storage files and the app's resources folder.
#pragma once

#include <filesystem>

namespace content {

struct BuildOptions {
  std::filesystem::path source;     // content/ of the repository
  std::filesystem::path encrypted;  // the encrypter's data folder ("Encriptado2/", "TiendasEncriptadas/")
  std::filesystem::path output;     // gets "storage/Android33/" and "resources/"
  unsigned threads = 4;
};

// Throws std::runtime_error naming the missing or broken input; writes each output whole or not at all.
void BuildContent(const BuildOptions& options);

// Names of the packages on the storage endpoint, in the order the game fetches them.
const char* const* PackageNames();

}  // namespace content
