/*
 * Holds the reward of each level as one row of a constant table and hands out a copy of the row
 * asked for. A row carries both what is paid and how the reward panel shows it. In a row the
 * layout and the key caption agree: the two layouts with a key come with a room or garden caption,
 * the other two with none. The unlock notice is a separate choice, since the key rows from level
 * 55 on name a room but ask for no notice. A lookup changes no state.
 */
#include "game/progress/level_rewards.h"

#include <array>

namespace game {
namespace {

using Layout = LevelReward::Layout;
using KeyCaption = LevelReward::KeyCaption;
using Unlock = LevelReward::Unlock;

// Level 1 first. Levels 71 to 95 follow 8000 + 500 × (level − 71) coins and 15 + (level − 71) / 5 star
// coins; the tests hold the rows to that rule.
constexpr std::array<LevelReward, kRewardLevels> kTable = {{
    {1500, 5, Layout::kStarCoinsCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 1
    {2000, 10, Layout::kStarCoinsCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 2
    {1500, 3, Layout::kStarCoinsCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 3
    {2000, 3, Layout::kStarCoinsKeyCoins, KeyCaption::kRoom, true, Unlock::kRoom},                // 4
    {2000, 3, Layout::kStarCoinsCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 5
    {2000, 2, Layout::kStarCoinsCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 6
    {3000, 5, Layout::kStarCoinsCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 7
    {3500, 5, Layout::kStarCoinsKeyCoins, KeyCaption::kRoom, true, Unlock::kRoom},                // 8
    {4000, 3, Layout::kStarCoinsCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 9
    {kLevel10Coins, 5, Layout::kStarCoinsKeyCoins, KeyCaption::kGarden, false, Unlock::kGarden},  // 10
    {3000, 3, Layout::kStarCoinsKeyCoins, KeyCaption::kRoom, true, Unlock::kRoom},                // 11
    {2500, 5, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 12
    {6000, 3, Layout::kStarCoinsCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 13
    {3500, 5, Layout::kStarCoinsCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 14
    {5000, 5, Layout::kStarCoinsKeyCoins, KeyCaption::kRoom, true, Unlock::kRoom},                // 15
    {6000, 2, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 16
    {3000, 10, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 17
    {4000, 10, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 18
    {4500, 8, Layout::kStarCoinsKeyCoins, KeyCaption::kRoom, true, Unlock::kRoom},                // 19
    {6500, 6, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 20
    {6000, 8, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 21
    {4500, 6, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 22
    {6000, 7, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 23
    {7000, 9, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 24
    {6000, 5, Layout::kCoinsStarCoinsKey, KeyCaption::kRoom, true, Unlock::kRoom},                // 25
    {5000, 5, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 26
    {7000, 6, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 27
    {4500, 10, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 28
    {6000, 6, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 29
    {6000, 2, Layout::kCoinsStarCoinsKey, KeyCaption::kRoom, true, Unlock::kRoom},                // 30
    {6000, 7, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 31
    {5000, 5, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 32
    {kLevel33Coins, 10, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},        // 33
    {5000, 11, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 34
    {4500, 5, Layout::kCoinsStarCoinsKey, KeyCaption::kRoom, true, Unlock::kRoom},                // 35
    {4000, 6, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 36
    {5000, 5, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 37
    {6000, 6, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 38
    {7000, 5, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 39
    {7000, 20, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 40
    {8000, 10, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 41
    {8000, 10, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 42
    {7000, 15, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 43
    {5000, 8, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 44
    {6000, 6, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 45
    {7000, 7, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 46
    {6000, 7, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 47
    {5000, 8, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 48
    {10000, 15, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 49
    {10000, 20, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 50
    {10000, 15, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 51
    {7000, 10, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 52
    {10000, 12, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 53
    {15000, 20, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 54
    {15000, 25, Layout::kCoinsStarCoinsKey, KeyCaption::kRoom, false, Unlock::kNone},             // 55
    {5000, 7, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 56
    {8000, 8, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 57
    {5000, 5, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 58
    {9000, 20, Layout::kCoinsStarCoinsKey, KeyCaption::kRoom, false, Unlock::kNone},              // 59
    {15000, 15, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 60
    {9000, 12, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 61
    {10000, 15, Layout::kCoinsStarCoinsKey, KeyCaption::kRoom, false, Unlock::kNone},             // 62
    {15000, 10, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 63
    {20000, 20, Layout::kCoinsStarCoinsKey, KeyCaption::kRoom, false, Unlock::kNone},             // 64
    {20000, 20, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 65
    {7000, 5, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                  // 66
    {10000, 10, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 67
    {15000, 15, Layout::kCoinsStarCoinsKey, KeyCaption::kRoom, false, Unlock::kNone},             // 68
    {20000, 15, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 69
    {30000, 30, Layout::kCoinsStarCoinsKey, KeyCaption::kRoom, false, Unlock::kNone},             // 70
    {8000, 15, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 71
    {8500, 15, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 72
    {9000, 15, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 73
    {9500, 15, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                 // 74
    {10000, 15, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 75
    {10500, 16, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 76
    {11000, 16, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 77
    {11500, 16, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 78
    {12000, 16, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 79
    {12500, 16, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 80
    {13000, 17, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 81
    {13500, 17, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 82
    {14000, 17, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 83
    {14500, 17, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 84
    {15000, 17, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 85
    {15500, 18, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 86
    {16000, 18, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 87
    {16500, 18, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 88
    {17000, 18, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 89
    {17500, 18, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 90
    {18000, 19, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 91
    {18500, 19, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 92
    {19000, 19, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 93
    {19500, 19, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 94
    {20000, 19, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 95
    {20000, 20, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 96
    {20000, 20, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 97
    {20000, 20, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 98
    {20000, 20, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 99
    {50000, 50, Layout::kCoinsStarCoins, KeyCaption::kNone, false, Unlock::kNone},                // 100
}};

}  // namespace

// The empty result means that the level has no row, which differs from a row of zeros, so a caller
// has to test it before reading the coins. The row comes back by value: a caller may change its
// copy without touching the table, which is constexpr. The function keeps no record of what was
// handed out, so asking twice for level 5 gives 2000 coins and 3 star coins both times, and paying
// a level once is up to the caller. Rows fill LevelReward's fields by position, so a new field
// belongs last.
std::optional<LevelReward> RewardForLevel(int level) {
  // The check has to come before the read, since the array's operator[] does not test its index.
  // Both ends can be reached by ordinary totals: LevelForPoints gives 0 for no points, which would
  // make the index -1, and that turns into a huge unsigned number. At the top, a grant is still
  // taken at 1000199 points and is not clipped, so one of 19901 brings the total to 1020100, where
  // level 101 begins, and kTable[100] would lie past the last row. The bound is the same constant
  // that sizes the table, so the two move together.
  if (level < 1 || level > kRewardLevels) return std::nullopt;
  // Level L sits at index L - 1, so level 1 reads index 0 and level 100 index 99. For level 10
  // that is kTable[9]: 5000 coins from kLevel10Coins, 5 star coins, a garden key between the two
  // and the garden notice. The numbers in the comments beside the rows are levels, not indices,
  // and nothing ties a row to its number but its place. Leaving out a row would still compile,
  // shift every later level by one and give level 100 the field defaults, 0 coins and 0 star
  // coins.
  return kTable[level - 1];
}

}  // namespace game
