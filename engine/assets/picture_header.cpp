// PNG headers and the picture caps.
#include "engine/assets/picture_header.h"

namespace engine::assets {

std::optional<PictureSize> PngSize(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // The length test comes first so the reads at 16 and 20 stay inside the bytes: 8 of signature, 4
  // of chunk length, 4 of "IHDR" and two 4-byte sizes make 24.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return {};
  auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return PictureSize{word(16), word(20)};
}

std::optional<std::string> PictureOverCaps(PictureSize size) {
  // Widened before multiplying, since two 32-bit sides can overflow 32 bits. Both caps matter:
  // 8192 x 2048 just fits, while 8192 x 2049 keeps to the side cap but has too many pixels.
  const std::uint64_t pixels = std::uint64_t{size.width} * size.height;
  if (size.width == 0 || size.height == 0) return "the picture claims no pixels";
  if (size.width <= kMaxPictureSide && size.height <= kMaxPictureSide && pixels <= kMaxPicturePixels) {
    return std::nullopt;
  }
  return "the picture claims " + std::to_string(size.width) + " x " + std::to_string(size.height) +
         " pixels, more than any picture may have";
}

}  // namespace engine::assets
