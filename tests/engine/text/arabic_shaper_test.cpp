// The Arabic shaper: joined forms, lam-alef, visual order, digits and dropped diacritics.
#include "engine/text/arabic_shaper.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine::text {
namespace {

std::u32string Shaped(const char* utf8) {
  return DecodeUtf8(ShapeArabic(utf8));
}

TEST(ArabicShaper, JoinsLettersAndReversesForALeftToRightRenderer) {
  // seen lam alef meem: initial seen, final lam-alef ligature, isolated meem; drawn right to left
  EXPECT_EQ(Shaped("سلام"), (std::u32string{0xFEE1, 0xFEFC, 0xFEB3}));
  EXPECT_EQ(Shaped("لا"), (std::u32string{0xFEFB}));
}

TEST(ArabicShaper, DigitsBecomeArabicIndicAndKeepTheirOrder) {
  // ain meem reh, then 12: the number reads left to right at the visual start
  EXPECT_EQ(Shaped("عمر 12"), (std::u32string{0x0661, 0x0662, ' ', 0xFEAE, 0xFEE4, 0xFECB}));
}

TEST(ArabicShaper, DropsDiacritics) {
  EXPECT_EQ(ShapeArabic("مَرْحَبًا"), ShapeArabic("مرحبا"));
}

TEST(ArabicShaper, ReversesLinesAsOneVisualLine) {
  const std::u32string shaped = Shaped("بب\nجج");
  ASSERT_EQ(shaped.size(), 5u);
  EXPECT_EQ(shaped[2], U'\n');
  EXPECT_EQ(shaped.substr(0, 2), (std::u32string{0xFE9E, 0xFE9F})) << "second line first";
  EXPECT_EQ(shaped.substr(3), (std::u32string{0xFE90, 0xFE91}));
}

TEST(ArabicShaper, LeavesEmptyTextEmpty) {
  EXPECT_EQ(ShapeArabic(""), "");
}

}  // namespace
}  // namespace engine::text
