// The UTF-8 codec round-trips every plane and marks broken bytes.
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(Utf8, RoundTripsAndReplacesBrokenBytes) {
  const std::u32string points = {U'a', 0xE9, 0x0645, 0x540D, 0x1F436};
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(points)), points);
  EXPECT_EQ(DecodeUtf8("a\xff"
                       "b\xc3"),
            (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD}));
  EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD}));
}

}  // namespace
}  // namespace engine::text
