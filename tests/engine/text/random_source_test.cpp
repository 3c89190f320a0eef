// The seedable random source stays in its ranges and repeats under a seed.
#include "engine/text/random_source.h"

#include <gtest/gtest.h>

#include <set>

namespace engine::text {
namespace {

// Draws from a fixed seed to check ranges and repeatability. Int excludes its upper bound, while
// Float may return it.
TEST(RandomSource, StaysWithinItsRangesAndReachesBothEnds) {
  RandomSource random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Int(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
    const float f = random.Float(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  // 2000 draws over five values make missing one practically impossible.
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(random.Int(5, 5), 5);
  // An empty or reversed range gives the lower argument.
  EXPECT_EQ(random.Int(5, 1), 5);
}

TEST(RandomSource, ASeedRepeatsTheSequence) {
  RandomSource a(42), b(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Int(0, 1000000), b.Int(0, 1000000));
  // Reseeding must discard the state left by earlier draws.
  a.Seed(1);
  b.Seed(1);
  EXPECT_EQ(a.Float(0, 1), b.Float(0, 1));
}

}  // namespace
}  // namespace engine::text
