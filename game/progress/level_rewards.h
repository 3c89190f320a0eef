// The fixed reward of each level from 1 to 100: coins, star coins and, at some levels, a key.
#pragma once

#include <optional>

namespace game {

struct LevelReward {
  // Which of the panel's slots 2, 3 and 4 show what.
  enum class Layout { kStarCoinsCoins, kCoinsStarCoins, kStarCoinsKeyCoins, kCoinsStarCoinsKey };
  enum class KeyCaption { kNone, kRoom, kGarden };
  enum class Unlock { kNone, kRoom, kGarden };

  int coins = 0;
  int starCoins = 0;
  Layout layout = Layout::kCoinsStarCoins;
  KeyCaption key = KeyCaption::kNone;
  bool keyCaptionSize12 = false;
  Unlock notice = Unlock::kNone;
};

inline constexpr int kRewardLevels = 100;
// The two amounts the table left open; the larger reading of each, so no player gets less.
inline constexpr int kLevel10Coins = 5000;
inline constexpr int kLevel33Coins = 6000;

// None outside 1..100.
std::optional<LevelReward> RewardForLevel(int level);

}  // namespace game
