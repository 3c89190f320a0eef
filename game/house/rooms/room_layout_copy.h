// The room on show from the capture holder into the save record's layout keys, after the defaults of
// zero wallpaper and floor numbers.
#pragma once

#include "game/core/house/room_saving_holder.h"
#include "game/core/state/save_data.h"

namespace game {

// Slots 10 to 19 get wallpaper 6 and floor 8, the garden slots 38331 and 38330, slots 29, 30, 31 and
// 34 get 592005 and 592006, wherever the record holds 0; slots 1 to 9 get none.
void SetNewRoomWallpaperValues(SAVEDATA& record);

// The defaults, then for an own room number what the holder captured of that room: its seven lists,
// its surface slot, its light, its plots and the outfit. Anything the holder did not capture in this
// scene, and any other room number, leaves the record's keys as they were.
void CopyRoomOnShow(RoomSavingHolder& holder, int room, SAVEDATA& record);

}  // namespace game
