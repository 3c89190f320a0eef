// Colours written as text ("#RRGGBB", "#RRGGBBAA") or packed into an integer (0xRRGGBB).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine::text {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

// "#RRGGBB" (alpha 255) or "#RRGGBBAA", hex digits in either case; anything else gives nullopt.
std::optional<Color32> ParseHtmlColor(std::string_view text);

// Red from bits 16-23, green 8-15, blue 0-7, alpha 255; higher bits ignored.
Color32 ColorFromPackedInt(int packed);

// Eight upper-case hex digits "RRGGBBAA" (no '#').
std::string ColorToHex(Color32 color);
Color32 ToColor32(Color color);

}  // namespace engine::text
