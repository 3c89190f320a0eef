/*
 * Puts a saved room or garden back on show and handles its surfaces, light and missing materials.
 * RestoreRoomContents turns the plan into save keys, reads the items, places them in the container
 * and then dresses wallpaper and floor through ApplySurface. Catalogue lookups for reading and
 * surfaces share one counter, so unknown numbers end in a single warning. The wallpaper's outcome
 * goes back to the caller, while ApplyLight and RecoverFromMissingMaterial are separate steps that
 * it does not call.
 */
#include "game/house/rooms/room_surface_restore.h"

#include <nlohmann/json.hpp>
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "game/core/scenes/scene_names.h"

#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/house/rooms/room_surfaces.h"
#include "game/items/catalogue/item.h"

namespace game {

SurfaceResult ApplySurface(engine::GameObject* surface, const Item* item,
                           std::optional<std::int32_t> savedNumber) {
  // The markers are written before any early return, since the number must be kept even when no
  // material can be shown.
  if (surface && savedNumber) {
    if (auto* wall = surface->GetComponent<Wallpaper>()) wall->ID = *savedNumber;
    if (auto* ground = surface->GetComponent<Floor>()) ground->ID = *savedNumber;
  }
  auto* renderer = surface ? surface->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer || !item) return SurfaceResult::kKept;
  if (!item->Material) return SurfaceResult::kMaterialMissing;
  renderer->SetSharedMaterial(item->Material);
  return SurfaceResult::kApplied;
}

RoomContentsResult RestoreRoomContents(engine::Runtime& runtime, const RestorePlan& plan,
                                       const nlohmann::json& tree,
                                       const std::function<Item*(std::int32_t)>& itemOf,
                                       const RoomRestoreScene& scene, const PlaceOptions& options) {
  RoomContentsResult result;
  const bool ownRoom = plan.road == RestoreRoad::kOwnRoom;
  const bool visited = plan.road == RestoreRoad::kVisitedRoom || plan.road == RestoreRoad::kVisitedGarden;
  if (!plan.area || !(ownRoom || visited || plan.road == RestoreRoad::kOwnGarden)) return result;
  const RoomLayoutKeys keys = KeysOf(*plan.area, plan.surfaces);
  // Leaves before anything is changed when an own room has no stored items. Gardens and visited
  // rooms go on and simply place an empty list.
  if (ownRoom && !(tree.is_object() && tree.contains(keys.items))) return result;
  if (ownRoom) GameManager::Current().enMinijuego = false;
  // Unknown numbers are counted and told in one line: a save may hold a million of them.
  std::size_t unknown = 0;
  std::int32_t firstUnknown = 0;
  auto build = [&](std::int32_t id) -> Item* {
    if (!itemOf) return nullptr;
    Item* item = itemOf(id);
    // The increment happens only on a miss, and only the first miss finds the counter at 0. Two
    // unknown items and an unknown floor give a count of 3 and the first item's number.
    if (!item && unknown++ == 0) firstUnknown = id;
    return item;
  };
  const auto items =
      ReadRoomItems(tree, keys, visited, [&](std::int32_t id) { return build(id) != nullptr; });
  if (scene.container) {
    PlaceOptions place = options;
    place.ownRoom = ownRoom;
    // Passes itemOf rather than build, so lookups made while placing do not add to the count.
    PlaceRoomItems(runtime, *scene.container, items, itemOf, place);
  }
  if (auto id = SavedSurface(tree, keys.wallpaper))
    result.wallpaper = ApplySurface(scene.wallpaper, build(*id), *id);
  if (auto id = SavedSurface(tree, keys.floor)) ApplySurface(scene.floor, build(*id), *id);
  if (unknown > 0) {
    engine::Log::Warning(std::to_string(unknown) +
                         " room item numbers are not in the catalogue and were skipped " +
                         "(the first: " + std::to_string(firstUnknown) + ")");
  }
  result.restored = true;
  return result;
}

void ApplyLight(engine::GameObject* luz, std::optional<bool> lucesApagadas) {
  if (luz && lucesApagadas) luz->SetActive(*lucesApagadas);
}

void RecoverFromMissingMaterial() {
  engine::Log::Warning("a wallpaper has no material: the content packages are fetched again");
  // The stored version is deleted before the scene loads, so the set-up scene already finds it
  // gone.
  if (GameServices::Started()) GameServices::Prefs().DeleteKey("ThemeVersion");
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->LoadScene(scenes::kEscenaCero);
}

}  // namespace game
