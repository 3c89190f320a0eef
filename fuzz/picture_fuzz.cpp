// A picture from a package or the resource folder: decoded only when it is a PNG whose header claims a
// size within the picture caps, and never to a picture larger than that.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/picture_header.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetQuiet(true);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto claimed = engine::assets::PngSize(bytes);
  const auto texture = engine::Texture::FromImageBytes("fuzz", bytes);
  if (!texture) return 0;
  if (!claimed || engine::assets::PictureOverCaps(*claimed)) std::abort();
  const std::uint64_t pixels = std::uint64_t(texture->width()) * std::uint64_t(texture->height());
  if (pixels > engine::assets::kMaxPicturePixels) std::abort();
  return 0;
}
