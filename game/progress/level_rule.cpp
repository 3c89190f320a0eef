/*
 * Converts point totals to levels and back: 400 points and level 2 match.
 */
#include "game/progress/level_rule.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

int LevelForPoints(int points) {
  if (points <= 0) return 0;
  const float root = std::sqrt(static_cast<float>(points));
  return static_cast<int>(root * 0.1f);
}

int PointsForLevel(int level) {
  // 100LL leads the product, making it 64-bit; level 4635 already exceeds int.
  const std::int64_t start = 100LL * level * level;
  return start > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(start);
}

}  // namespace game
