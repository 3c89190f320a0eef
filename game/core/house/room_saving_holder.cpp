// Run lookups of the capture holder by room, slot and plot number.
#include "game/core/house/room_saving_holder.h"

namespace game {

namespace {

// Finds the position of number in the run and returns the address of the value at that position,
// or null when the run does not list the number. Values and run must therefore have the same order
// and length.
template <class Values, std::size_t N>
auto At(Values& values, const std::array<int, N>& run, int number) -> decltype(&values[0]) {
  const auto index = RunIndex(run, number);
  return index ? &values[*index] : nullptr;
}

// A number outside the run is ignored and no flag changes.
template <std::size_t N>
void Mark(std::array<bool, N>& flags, const std::array<int, N>& run, int number) {
  if (const auto index = RunIndex(run, number)) flags[*index] = true;
}

// A number outside the run reads as not captured.
template <std::size_t N>
bool Marked(const std::array<bool, N>& flags, const std::array<int, N>& run, int number) {
  const auto index = RunIndex(run, number);
  return index && flags[*index];
}

}  // namespace

void RoomSavingHolder::MarkRoom(int room) {
  Mark(roomCaptured, kLayoutRooms, room);
}
// One flag stands for both the wallpaper and the floor of a slot, so a capture should fill the two
// before marking it.
void RoomSavingHolder::MarkSurface(int slot) {
  Mark(surfaceCaptured, kDecoratedRooms, slot);
}
void RoomSavingHolder::MarkLight(int slot) {
  Mark(lightCaptured, kLightRooms, slot);
}
void RoomSavingHolder::MarkPlot(int plot) {
  Mark(plotCaptured, kPlotNumbers, plot);
}
bool RoomSavingHolder::SurfaceCaptured(int slot) const {
  return Marked(surfaceCaptured, kDecoratedRooms, slot);
}
bool RoomSavingHolder::LightCaptured(int slot) const {
  return Marked(lightCaptured, kLightRooms, slot);
}
bool RoomSavingHolder::PlotCaptured(int plot) const {
  return Marked(plotCaptured, kPlotNumbers, plot);
}

// The pointer leads into the holder's own array and must not outlive the holder. Writing through
// it sets no flag; MarkRoom does that separately.
RoomLists* RoomSavingHolder::Room(int room) {
  return At(_rooms, kLayoutRooms, room);
}

bool RoomSavingHolder::RoomCaptured(int room) const {
  return Marked(roomCaptured, kLayoutRooms, room);
}

std::int32_t* RoomSavingHolder::Wallpaper(int slot) {
  return At(_WallpaperID, kDecoratedRooms, slot);
}

std::int32_t* RoomSavingHolder::Floor(int slot) {
  return At(_FloorID, kDecoratedRooms, slot);
}

// Looked up in kLightRooms, a different run from the one Wallpaper and Floor use, so check this
// pointer for null on its own.
bool* RoomSavingHolder::Luz(int slot) {
  return At(_luzRoom, kLightRooms, slot);
}

PlotRecord* RoomSavingHolder::Plot(int plot) {
  return At(_plots, kPlotNumbers, plot);
}

}  // namespace game
