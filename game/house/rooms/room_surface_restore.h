// The saved wallpaper and floor put on the room's surfaces, the saved light on its darkness object,
// and what happens when a saved surface's material is missing from the packages.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "game/house/rooms/room_restore.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace game {

struct Item;

enum class SurfaceResult { kKept, kApplied, kMaterialMissing };

// The surface takes the item's material. Without a surface, or for a number the catalogue lacks (no
// item), the surface keeps its look; an item without material keeps it too and is reported missing.
// The surface's marker takes the saved number in every case, so the next capture writes back what
// was stored rather than what could be shown.
SurfaceResult ApplySurface(engine::GameObject* surface, const Item* item,
                           std::optional<std::int32_t> savedNumber = std::nullopt);

// The objects of the scene a room restore fills.
struct RoomRestoreScene {
  engine::GameObject* container = nullptr;  // the room item container
  engine::GameObject* wallpaper = nullptr;
  engine::GameObject* floor = nullptr;
};

struct RoomContentsResult {
  bool restored = false;  // false: an own save without the room's items key, the scene keeps its look
  SurfaceResult wallpaper = SurfaceResult::kKept;
};

// The items, wallpaper and floor of an own or a visited room or garden from its save tree, by the plan
// of its room number: height limits and worn-type bodies only in an own room, another player's save
// read defensively. `itemOf` builds a catalogue item on first use (none when the catalogue lacks it). The
// light and the pet steps are the caller's, in the order of its road.
RoomContentsResult RestoreRoomContents(engine::Runtime& runtime, const RestorePlan& plan,
                                       const nlohmann::json& tree,
                                       const std::function<Item*(std::int32_t)>& itemOf,
                                       const RoomRestoreScene& scene, const PlaceOptions& options);

// The darkness shows while the saved lights are off; no saved value leaves it as it is.
void ApplyLight(engine::GameObject* luz, std::optional<bool> lucesApagadas);

// `ChecaPantallaRosa`'s way out when a wallpaper's material is missing: forget the cached content
// version so the packages download again, and go through the set-up scene. The save text and the
// user-preferences file stay: the save may exist only on this device.
void RecoverFromMissingMaterial();

}  // namespace game
