// Colour text forms.
#include "engine/text/color_text.h"

#include <algorithm>
#include <cmath>

#include "engine/base/hex_digit.h"

namespace engine::text {
namespace {

// Converts colours between hex text, packed integers, float channels and the four bytes of
// Color32. HexByte reads two characters without checking the length, so ParseHtmlColor must check
// the size before cutting pairs; one bad digit refuses the whole text. ColorToHex writes no '#',
// so its result needs one in front before ParseHtmlColor takes it.
std::optional<std::uint8_t> HexByte(std::string_view two) {
  const int high = engine::HexDigitValue(two[0]), low = engine::HexDigitValue(two[1]);
  if (high < 0 || low < 0) return std::nullopt;
  return static_cast<std::uint8_t>(high * 16 + low);
}

std::uint8_t ToByte(float channel) {
  // Clamping comes first, as a product outside 0 to 255 would wrap in the cast; 0.5 gives 127.5,
  // rounded to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color32> ParseHtmlColor(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  // "#FF8000" has size 7, so i runs from 0 to 2 and alpha keeps its 255.
  for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
    const auto byte = HexByte(text.substr(1 + 2 * i, 2));
    if (!byte) return std::nullopt;
    bytes[i] = *byte;
  }
  return Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
}

Color32 ColorFromPackedInt(int packed) {
  const auto bits = static_cast<std::uint32_t>(packed);
  return Color32{static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
                 static_cast<std::uint8_t>(bits), 255};
}

std::string ColorToHex(Color32 c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const std::uint8_t b : {c.r, c.g, c.b, c.a}) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0x0F]);
  }
  return out;
}

Color32 ToColor32(Color c) {
  return Color32{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace engine::text
