// Lookups of the save record's room, plot and reward runs by their numbers.
#include "game/core/state/save_data.h"

namespace game {

namespace {

template <class T, std::size_t N>
T* At(std::array<T, N>& values, const std::array<int, N>& run, int number) {
  const auto index = RunIndex(run, number);
  return index ? &values[*index] : nullptr;
}

}  // namespace

RoomLists* SAVEDATA::Room(int room) {
  return At(rooms, kLayoutRooms, room);
}

const RoomLists* SAVEDATA::Room(int room) const {
  return const_cast<SAVEDATA*>(this)->Room(room);
}

bool* SAVEDATA::LightOn(int room) {
  return At(lucesRoom, kLightRooms, room);
}

std::int32_t* SAVEDATA::Wallpaper(int room) {
  return At(WallpaperID, kDecoratedRooms, room);
}

std::int32_t* SAVEDATA::Floor(int room) {
  return At(FloorID, kDecoratedRooms, room);
}

PlotRecord* SAVEDATA::Plot(int plot) {
  return At(plots, kPlotNumbers, plot);
}

const PlotRecord* SAVEDATA::Plot(int plot) const {
  return const_cast<SAVEDATA*>(this)->Plot(plot);
}

bool* SAVEDATA::RewardClaimed(char letter, int tier) {
  std::size_t letterIndex = 0;
  while (letterIndex < kRewardLetters.size() && kRewardLetters[letterIndex] != letter) ++letterIndex;
  const auto tierIndex = RunIndex(kRewardTiers, tier);
  if (letterIndex == kRewardLetters.size() || !tierIndex) return nullptr;
  return &Reclamo[letterIndex * kRewardTiers.size() + *tierIndex];
}

}  // namespace game
