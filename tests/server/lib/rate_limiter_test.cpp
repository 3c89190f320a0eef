// The limiter's memory stays bounded whatever names and how many of them clients send.
#include "server/lib/rate_limiter.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// Calls Allow with invented times and checks how many keys and bytes stay held, then how the
// window slides. The time is an argument, so no test has to wait.
TEST(RateLimiterTest, HugeNamesAreCutBeforeTheyAreKept) {
  RateLimiter limiter(20, 60);
  for (int i = 0; i < 200; ++i) {
    limiter.Allow("127.0.0.1", std::to_string(i) + std::string(1 << 20, 'n'), 1000);
  }
  EXPECT_EQ(limiter.KeyCount(), 200u);
  // About 200 MB of names went in, and less than 1 KB for each may remain. The number leads each
  // name, so cut names stay distinct.
  EXPECT_LT(limiter.HeldBytes(), 200u * 1024);
}

TEST(RateLimiterTest, EntriesOlderThanTheWindowAreDropped) {
  RateLimiter limiter(20, 60);
  for (int i = 0; i < 500; ++i) limiter.Allow("127.0.0.1", "name" + std::to_string(i), 1000);
  limiter.Allow("127.0.0.1", "later", 1000 + 61);
  EXPECT_EQ(limiter.KeyCount(), 1u);
}

TEST(RateLimiterTest, AFloodOfNewKeysStaysUnderTheCap) {
  RateLimiter limiter(20, 60, 100);
  // The times span only ten seconds of a 60-second window, so expiry cannot help and the cap must
  // hold.
  for (int i = 0; i < 1000; ++i) limiter.Allow("127.0.0.1", "name" + std::to_string(i), 1000 + i / 100);
  EXPECT_LE(limiter.KeyCount(), 100u);
}

TEST(RateLimiterTest, TheWindowSlidesPerAddressAndName) {
  RateLimiter limiter(2, 60);
  EXPECT_TRUE(limiter.Allow("a", "kim", 100));
  EXPECT_TRUE(limiter.Allow("a", "kim", 130));
  EXPECT_FALSE(limiter.Allow("a", "kim", 150));
  EXPECT_TRUE(limiter.Allow("b", "kim", 150));
  EXPECT_TRUE(limiter.Allow("a", "jo", 150));
  // At 161 only the use at 130 still counts, as the refused try at 150 was not recorded. At 162
  // the uses at 130 and 161 fill the limit of two.
  EXPECT_TRUE(limiter.Allow("a", "kim", 161)) << "the first use has left the window";
  EXPECT_FALSE(limiter.Allow("a", "kim", 162));
}

}  // namespace
}  // namespace server
