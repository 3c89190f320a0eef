// A downloaded or cached package: any fault is a PackageError, never another exception or a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/package_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto package =
        engine::assets::PackageArchive::FromBytes(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& asset : package.Assets()) package.Read(asset.name, asset.kind);
  } catch (const engine::assets::PackageError&) {
  }
  return 0;
}
