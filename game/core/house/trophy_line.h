// The seven trophy lines, in the trophy book's order; each counts one of the house data's counters.
#pragma once

namespace game {

enum class TrophyLine { kVisits, kPurchases, kHarvest, kPlanting, kFeeding, kGiftsReceived, kGiftsSent };
inline constexpr int kTrophyLines = 7;

}  // namespace game
