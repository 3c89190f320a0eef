/*
 * Holds the screen and room limits of the house editor as plain functions without state of their
 * own. Zones are fractions of the screen size, so they scale with it, and positions past a room's
 * edge are set back just inside. The last two functions convert between screen and world through
 * the main camera.
 */
#include "game/house/editor/bar_zones.h"

#include <cmath>

#include "engine/render/camera.h"

namespace game {
namespace {

// Divisors of the screen size, not fractions: a screen 1100 high has its bar line at 200, and one
// 1065 wide starts the gift zone past 1000.
constexpr float kBarShare = 5.5f;
constexpr float kRegisterShare = 16.3f;
constexpr float kGiftShare = 1.065f;
constexpr int kAnimatedLimit = 31;

bool LargeRoom(int room) {
  return room == 21 || room == 25 || room == 27;
}

}  // namespace

bool InBar(float y, float screenHeight) {
  return y <= screenHeight / kBarShare;
}
bool BelowBarLine(float y, float screenHeight) {
  // Unlike InBar, leaves out the line itself.
  return y < screenHeight / kBarShare;
}
bool InRegisterZone(float x, float screenWidth) {
  return x < screenWidth / kRegisterShare;
}
bool InGiftZone(float x, float screenWidth) {
  return x > screenWidth / kGiftShare;
}

std::optional<std::string_view> RoomLimitRefusal(LimitHandle handle, int room, int items, int animated) {
  const int largeRoomLimit = handle == LimitHandle::kBag ? 300 : 400;
  const int limit = LargeRoom(room) ? largeRoomLimit : 200;
  // Tested first, so its message wins when both limits are broken. It refuses from 31 on, while
  // the item limit still accepts its own value: a bag in room 21 passes with 300 items and fails
  // with 301.
  if (animated >= kAnimatedLimit) return "label_max_items_animated";
  if (items > limit) return "label_max_items";
  return std::nullopt;
}

float RoomItemBoundX(int room, float x) {
  // An item past an edge lands a little inside it, so x = -4 becomes -2.7 and a second call
  // changes nothing. Rooms above 21 have no bounds.
  if (room < 18) {
    if (x < -3) return -2.7f;
    if (x > 33) return 32.5f;
  } else if (room <= 21) {
    if (x < -15) return -14.7f;
    if (x > 62) return 61.5f;
  }
  return x;
}

float FoodBoundX(int room, float x) {
  if (room < 18) {
    if (x < -7.61f) return -7.1f;
    if (x > 28) return 27.8f;
  } else if (room <= 21) {
    if (x < -18.8f) return -18.3f;
    if (x > 58) return 57.8f;
  }
  return x;
}

float WallItemY(float y) {
  // One step further from zero than the float nearest -0.7, as stored layouts carry it.
  return y < -1.1f ? std::nextafter(-0.7f, -1.0f) : y;
}

engine::Vector3 PointerWorldPoint(engine::Vector2 screen) {
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the coordinates pass through unchanged, here and in ScreenPointOf.
  if (!camera) return {screen.x, screen.y, 0};
  engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  world.z = 0;
  return world;
}

engine::Vector2 ScreenPointOf(engine::Vector3 world) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return {world.x, world.y};
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

}  // namespace game
