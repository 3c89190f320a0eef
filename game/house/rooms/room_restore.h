// The room restore's share that needs no live values: which road a room number takes, the keys it
// reads, the items read from a save tree (defensively for another player's save), the items placed
// under the room item container, and the wallpaper, floor and light. The house start-up runs them with
// its own save tree, visited tree and pet steps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"

namespace engine {
class GameObject;
class PhysicsMaterial2D;
class Runtime;
}  // namespace engine

namespace game {

struct Item;
struct RoomArea;

enum class PlaceFlags { kUnchanged, kIndoor, kGarden };
enum class RestoreRoad { kNothing, kOwnRoom, kVisitedRoom, kOwnGarden, kVisitedGarden, kPetOnly };

struct RestorePlan {
  RestoreRoad road = RestoreRoad::kNothing;
  PlaceFlags place = PlaceFlags::kUnchanged;
  const RoomArea* area = nullptr;  // the own area whose keys are read (the twin's own area for 51 to 85)
  bool surfaces = false;           // wallpaper, floor and light keys are read
};
// `PosicionaItemsRoom`'s choice by room number.
RestorePlan PlanRestore(int roomNumber);

struct RoomLayoutKeys {
  std::string items, positions, capas, escalas, containable, rotaciones, rigidbody;
  std::string wallpaper, floor, luz;  // empty for an area without surface keys
};
RoomLayoutKeys KeysOf(const RoomArea& area, bool withSurfaces);

// An own room keeps items in view: above 7.5 an item comes down to 4.2, then below -3.5 up to 1.5.
float LimitedHeight(float y);

struct SavedRoomItem {
  std::int32_t id = 0;
  engine::Vector2 position;
  engine::Quaternion rotation;  // identity unless rotations are saved
  std::optional<int> capa;
  std::optional<engine::Vector2> escala;
  std::optional<std::string> containable;
  std::optional<bool> rigidbody;
};

// More items than a room can show are another player's save gone wrong.
inline constexpr std::size_t kMaxItemsPerRoom = 1000;

// The seven parallel lists of a room. Entries whose number the catalogue lacks are skipped (the other
// lists stay paired by index); a visited save is read to the shortest of its item and position lists,
// mistyped values take their default, non-finite positions drop the item, and at most
// kMaxItemsPerRoom are read. A missing items key gives no item.
std::vector<SavedRoomItem> ReadRoomItems(const nlohmann::json& tree, const RoomLayoutKeys& keys, bool visited,
                                         const std::function<bool(std::int32_t)>& inCatalogue);

struct PlaceOptions {
  bool ownRoom = true;  // height limits and worn-type bodies
  std::shared_ptr<engine::PhysicsMaterial2D> bounceMaterial;
};
// Makes each item from its catalogue template under the container, at its scene position.
void PlaceRoomItems(engine::Runtime& runtime, engine::GameObject& container,
                    const std::vector<SavedRoomItem>& items, const std::function<Item*(std::int32_t)>& itemOf,
                    const PlaceOptions& options);

// The saved surface number of a key, when the tree holds a number there.
std::optional<std::int32_t> SavedSurface(const nlohmann::json& tree, const std::string& key);
// The saved light of a key: true when the lights are off.
std::optional<bool> SavedLight(const nlohmann::json& tree, const std::string& key);

}  // namespace game
