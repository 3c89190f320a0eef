// Text search under a chosen comparison.
#include "game/core/state/string_extensions.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Letter case matters under kOrdinal and is ignored under kOrdinalIgnoreCase, and an absent text
// contains nothing, not even the empty string.
TEST(StringExtensions, ContainsUnderTheChosenComparison) {
  EXPECT_TRUE(StringExtensions::Contains("Cute Bunny Hat", "bunny", StringComparison::kOrdinalIgnoreCase));
  EXPECT_FALSE(StringExtensions::Contains("Cute Bunny Hat", "bunny", StringComparison::kOrdinal));
  EXPECT_TRUE(StringExtensions::Contains("Cute Bunny Hat", "Bunny", StringComparison::kOrdinal));
  EXPECT_FALSE(StringExtensions::Contains(std::nullopt, "", StringComparison::kOrdinalIgnoreCase));
}

}  // namespace
}  // namespace game
