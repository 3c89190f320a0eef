// The inventory bar along the bottom of the screen and its two drop zones, in screen pixels with y from
// the bottom, and the room limits a slot drag checks before it leaves an item in the room.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace game {

// The bar as the slot handles test a release: its top line counts as inside.
bool InBar(float y, float screenHeight);
// The bar as the movers and the pantry handle test it: strictly below the line.
bool BelowBarLine(float y, float screenHeight);
bool InRegisterZone(float x, float screenWidth);
bool InGiftZone(float x, float screenWidth);

// Which handle made the item: the bag's allows fewer items in the three large rooms.
enum class LimitHandle { kBag, kOther };
// The refusal text key when a room holding `items` (`animated` of them with an animation state machine)
// when the drag began takes no more; none when the item may stay.
std::optional<std::string_view> RoomLimitRefusal(LimitHandle handle, int room, int items, int animated);

// The x a release lands at in a room: the room item mover's and the food mover's bounds.
float RoomItemBoundX(int room, float x);
float FoodBoundX(int room, float x);
// A wall item released below the wall's foot goes back up to it.
float WallItemY(float y);

// Screen point and world point through the main camera (screen depth 0).
engine::Vector3 PointerWorldPoint(engine::Vector2 screen);
engine::Vector2 ScreenPointOf(engine::Vector3 world);

}  // namespace game
