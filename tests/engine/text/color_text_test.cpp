// Colour texts and packed colours.
#include "engine/text/color_text.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

// Checks conversions between Color32 and its other forms: "#" texts of six or eight digits, packed
// integers, plain hex and float colours. Without alpha digits, alpha is 255.
TEST(ColorText, ParsesHtmlColoursWithAndWithoutAlpha) {
  EXPECT_EQ(ParseHtmlColor("#FF8000"), (Color32{255, 128, 0, 255}));
  EXPECT_EQ(ParseHtmlColor("#ff800040"), (Color32{255, 128, 0, 64}));
  for (const char* bad : {"FF8000", "#FF800", "#FF80000", "#GG8000", "", "#", "#FF8000401"}) {
    EXPECT_EQ(ParseHtmlColor(bad), std::nullopt) << bad;
  }
}

TEST(ColorText, PackedIntegersIgnoreHighBits) {
  EXPECT_EQ(ColorFromPackedInt(0x123456), (Color32{0x12, 0x34, 0x56, 255}));
  // The top byte 0xAB is dropped rather than read as alpha, which stays 255.
  EXPECT_EQ(ColorFromPackedInt(static_cast<int>(0xAB123456u)), (Color32{0x12, 0x34, 0x56, 255}));
  EXPECT_EQ(ColorFromPackedInt(-1), (Color32{255, 255, 255, 255}));
}

TEST(ColorText, WritesEightUpperCaseDigitsAndConvertsToFloatColours) {
  EXPECT_EQ(ColorToHex(Color32{0x0A, 0xB0, 0xFF, 0x80}), "0AB0FF80");
  // Bytes must survive the trip through floats unchanged.
  EXPECT_EQ(ToColor32(Color32{10, 20, 30, 40}.ToColor()), (Color32{10, 20, 30, 40}));
  EXPECT_EQ((Color32{255, 0, 0, 255}.ToColor()), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace engine::text
