// The house scene's restore by room number: an own room or garden from the player's own save, a room
// or garden of a visited home from the visited save, a pet-only scene with the pet alone; each road
// ends with the pet steps (face layout, the once-per-run refills, the outfit).
#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "game/house/rooms/room_restore.h"

namespace engine {
class Behaviour;
class Runtime;
class PhysicsMaterial2D;
}  // namespace engine

namespace game {

class HousePetLook;
class Inventario;

// What the restore reads and fills besides the scene's own objects.
struct RoomRestoreContext {
  std::shared_ptr<const nlohmann::json> ownTree;  // the player's loaded save tree
  const nlohmann::json* visitedTree = nullptr;    // the visited player's save; none outside a visit
  std::int32_t mainRoom = 1;                      // the record's "mainRoom", for the developer log
  Inventario* inventario = nullptr;
  HousePetLook* petLook = nullptr;  // none in a scene without the player's pet
  std::shared_ptr<engine::PhysicsMaterial2D> bounceMaterial;
};

// `PosicionaItemsRoom`: sets the place flags, then runs the road of `room` (and gives it back). `host`
// runs the delayed steps (the refills, the missing-material check) and they stop with it.
RestoreRoad PosicionaItemsRoom(engine::Runtime& runtime, engine::Behaviour& host,
                               const RoomRestoreContext& context, int room);

// Visitor rooms wait one frame for the visit's own start step to put the visited save in place.
bool RestoreWaitsForTheVisit(int room);

}  // namespace game
