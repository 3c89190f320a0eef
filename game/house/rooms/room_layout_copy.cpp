// The copy of the room on show, keyed by the room number table.
#include "game/house/rooms/room_layout_copy.h"

#include "game/core/house/outfit_copy.h"
#include "game/house/rooms/room_table.h"

namespace game {

namespace {

// Both slot bounds are inclusive, so a row for one slot repeats its number.
struct SurfaceDefault {
  int firstSlot, lastSlot;
  std::int32_t wallpaper, floor;
};

constexpr SurfaceDefault kSurfaceDefaults[] = {
    {10, 19, 6, 8},         {22, 23, 38331, 38330},   {32, 33, 38331, 38330},
    {35, 35, 38331, 38330}, {29, 31, 592005, 592006}, {34, 34, 592005, 592006},
};

}  // namespace

void SetNewRoomWallpaperValues(SAVEDATA& record) {
  for (const SurfaceDefault& d : kSurfaceDefaults) {
    for (int slot = d.firstSlot; slot <= d.lastSlot; ++slot) {
      // A null pointer means the record has no such slot. Wallpaper and floor are tested apart, so
      // a chosen wallpaper stays while a zero floor beside it gets its default.
      if (std::int32_t* w = record.Wallpaper(slot); w && *w == 0) *w = d.wallpaper;
      if (std::int32_t* f = record.Floor(slot); f && *f == 0) *f = d.floor;
    }
  }
}

void CopyRoomOnShow(RoomSavingHolder& holder, int room, SAVEDATA& record) {
  // The defaults go in before the room is looked at, so they reach the record even when the number
  // is no own room and nothing else is copied.
  SetNewRoomWallpaperValues(record);
  const RoomArea* area = KindOfRoomNumber(room) == RoomNumberKind::kOwn ? OwnArea(room) : nullptr;
  if (!area) return;
  if (holder.RoomCaptured(room)) *record.Room(room) = *holder.Room(room);
  // Slot 0 marks an area without a surface of its own, so neither key is touched for it.
  if (area->slot && holder.SurfaceCaptured(area->slot)) {
    *record.Wallpaper(area->slot) = *holder.Wallpaper(area->slot);
    *record.Floor(area->slot) = *holder.Floor(area->slot);
  }
  if (area->hasLight && holder.LightCaptured(area->slot))
    *record.LightOn(area->slot) = *holder.Luz(area->slot);
  for (int plot = area->plots.first; plot <= area->plots.last; ++plot) {
    if (holder.PlotCaptured(plot)) *record.Plot(plot) = *holder.Plot(plot);
  }
  if (holder.outfitCaptured) RopaAGuardar(holder, record);
}

}  // namespace game
