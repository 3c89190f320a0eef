// Lookups of the save record's room, plot and reward runs by their numbers.
#include "game/core/state/save_data.h"

namespace game {

namespace {

// Works for both constnesses: Values is std::array<T, N> or const std::array<T, N>.
template <class Values, std::size_t N>
auto At(Values& values, const std::array<int, N>& run, int number) -> decltype(&values[0]) {
  // The run table and the value array share positions, so the index found in one serves the other.
  // Positions differ between tables: room 29 is 19 in kLightRooms but 21 in kLayoutRooms.
  const auto index = RunIndex(run, number);
  // Points into the record itself, so writes change the save and the pointer must not outlive the
  // record.
  return index ? &values[*index] : nullptr;
}

std::optional<std::size_t> RewardIndex(char letter, int tier) {
  std::size_t letterIndex = 0;
  while (letterIndex < kRewardLetters.size() && kRewardLetters[letterIndex] != letter) ++letterIndex;
  const auto tierIndex = RunIndex(kRewardTiers, tier);
  // letterIndex equals the table size when the loop found no match.
  if (letterIndex == kRewardLetters.size() || !tierIndex) return std::nullopt;
  // Tiers run fastest: 'D' with 300 gives 2 * 4 + 2 = 10.
  return letterIndex * kRewardTiers.size() + *tierIndex;
}

}  // namespace

RoomLists* SAVEDATA::Room(int room) {
  return At(rooms, kLayoutRooms, room);
}
const RoomLists* SAVEDATA::Room(int room) const {
  return At(rooms, kLayoutRooms, room);
}

// Room 20 has lists but no light, so a non-null Room(20) does not promise a non-null result here.
bool* SAVEDATA::LightOn(int room) {
  return At(lucesRoom, kLightRooms, room);
}
const bool* SAVEDATA::LightOn(int room) const {
  return At(lucesRoom, kLightRooms, room);
}

// Rooms 20, 21 and 24 to 28 have no wallpaper or floor and give nullptr.
std::int32_t* SAVEDATA::Wallpaper(int room) {
  return At(WallpaperID, kDecoratedRooms, room);
}
const std::int32_t* SAVEDATA::Wallpaper(int room) const {
  return At(WallpaperID, kDecoratedRooms, room);
}

std::int32_t* SAVEDATA::Floor(int room) {
  return At(FloorID, kDecoratedRooms, room);
}
const std::int32_t* SAVEDATA::Floor(int room) const {
  return At(FloorID, kDecoratedRooms, room);
}

// Numbers 26 to 30 are not in the table: plot 31 sits at index 25.
PlotRecord* SAVEDATA::Plot(int plot) {
  return At(plots, kPlotNumbers, plot);
}
const PlotRecord* SAVEDATA::Plot(int plot) const {
  return At(plots, kPlotNumbers, plot);
}

bool* SAVEDATA::RewardClaimed(char letter, int tier) {
  const auto index = RewardIndex(letter, tier);
  return index ? &Reclamo[*index] : nullptr;
}
const bool* SAVEDATA::RewardClaimed(char letter, int tier) const {
  const auto index = RewardIndex(letter, tier);
  return index ? &Reclamo[*index] : nullptr;
}

}  // namespace game
