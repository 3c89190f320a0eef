// The seven trophy lines, each with bronze, silver and gold at fixed counts, and the award step run
// where a line's counter grows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/house/trophy_line.h"

namespace game {

inline constexpr int kTrophyTiers = 3;
inline constexpr std::array<std::string_view, kTrophyTiers> kTierWords = {"bronze", "silver", "gold"};

struct TrophyLineData {
  TrophyLine line;
  std::string_view counter;  // save key and DataInicialization field
  std::array<int, kTrophyTiers> thresholds;
  std::array<int, kTrophyTiers> items;  // 0: the line gives no item
  std::string_view iconWord;
  std::string_view titleKey;        // + tier digit
  std::string_view descriptionKey;  // + tier digit; also the notice
};

const std::array<TrophyLineData, kTrophyLines>& TrophyLines();
const TrophyLineData& LineData(TrophyLine line);

// "ItemIcons/<icon word>_<tier word>_trophy"; tier 1..3.
std::string TrophyPicturePath(TrophyLine line, int tier);
std::string TrophyTitleKey(TrophyLine line, int tier);
std::string TrophyDescriptionKey(TrophyLine line, int tier);
// The tier whose threshold the count equals, 0 for none.
int TierReachedAt(TrophyLine line, int count);

class DataInicialization;

// Run right after the event has raised the line's counter by one (or, for purchases, by the units
// delivered). At a threshold: the notice and the trophy into the bag; the visits line adds the item and
// leaves the notice to VisitsTrophyNotice; the purchases line gives nothing. The counters and the notice
// box are the house data's.
void TrophyAward(DataInicialization& data, TrophyLine line);
// When a visited room is restored with GameManager.logroVisitaActivado set.
void VisitsTrophyNotice(DataInicialization& data);
// The visit notice of a visit that has just reached a tier: the trophy picture, and the tier's box at
// exactly 30, 80 or 200 visits.
void ShowVisitTrophy(DataInicialization& data);

}  // namespace game
