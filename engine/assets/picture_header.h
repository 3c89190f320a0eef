// The size a picture's header claims, read before anything is decoded, and the caps every picture of
// the game stays within: a small download that claims a huge picture is refused, not decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::assets {

// Above every picture of the game (the largest, the city map, is 3000 x 1000): each side and the count
// of pixels (64 MiB of decoded colour).
inline constexpr std::uint32_t kMaxPictureSide = 8192;
inline constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{4096} * 4096;

struct PictureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// Width and height from a PNG header, or nothing when the bytes are not a PNG.
std::optional<PictureSize> PngSize(std::string_view bytes);

// Why a picture of that size is refused; nothing when it is within the caps.
std::optional<std::string> PictureOverCaps(PictureSize size);

}  // namespace engine::assets
