// Filling the scene registry: the lookup order, the room item container rule and the second pass.
#include "game/core/state/script_manager.h"

#include <string>

#include "engine/base/log.h"

namespace game {

namespace {

// One past the last index, so it can never be mistaken for a real position.
constexpr std::size_t kNotFound = ScriptManager::kLookupOrder.size();

// A linear scan that can run at compile time, which is what lets kItemsInRoomPosition be a
// constant. An unknown name gives kNotFound rather than an error, so callers must test for it
// before indexing.
constexpr std::size_t PositionOf(std::string_view field) {
  for (std::size_t i = 0; i < ScriptManager::kLookupOrder.size(); ++i) {
    if (ScriptManager::kLookupOrder[i] == field) return i;
  }
  return kNotFound;
}

// Index 10 in the present order. The position follows the name, so reordering kLookupOrder needs
// no change here.
constexpr std::size_t kItemsInRoomPosition = PositionOf("itemsInRoom");

}  // namespace

// The table is a function-local static, built on the first call, so a registration made during
// static initialization still finds it ready. All registries share it.
std::array<ScriptManager::Lookup, ScriptManager::kLookupOrder.size()>& ScriptManager::Lookups() {
  // Each subsystem's module registers its own managers (RegisterManager).
  static std::array<Lookup, kLookupOrder.size()> lookups;
  return lookups;
}

bool ScriptManager::SetLookup(std::string_view field, Lookup lookup) {
  const std::size_t position = PositionOf(field);
  // The item container is refused as well as unknown names: it is found by tag in Look, so a
  // lookup stored for it would never run.
  if (position == kNotFound || position == kItemsInRoomPosition) {
    engine::Log::Error("scene registry: no manager field \"" + std::string(field) + "\"");
    return false;
  }
  // Registering a field again replaces its earlier lookup.
  Lookups()[position] = std::move(lookup);
  return true;
}

bool ScriptManager::Look(std::size_t position) {
  if (position == kItemsInRoomPosition) {
    engine::Runtime* world = runtime();
    itemsInRoom = world ? world->FindWithTag(kRoomItemContainerTag) : nullptr;
    return static_cast<bool>(itemsInRoom);
  }
  // A field nobody registered holds an empty function. Testing it first matters because calling an
  // empty std::function throws.
  const auto& fill = Lookups()[position].fill;
  return fill && fill(*this);
}

bool ScriptManager::IsSet(std::size_t position) const {
  if (position == kItemsInRoomPosition) return static_cast<bool>(itemsInRoom);
  const auto& isSet = Lookups()[position].isSet;
  return isSet && isSet(*this);
}

void ScriptManager::Awake() {
  engine::OfferService<ScriptManager>(*this);
}

void ScriptManager::Start() {
  for (std::size_t position = 0; position < kLookupOrder.size(); ++position) {
    // A miss on any other field does not stop the loop; only the container's result is acted on.
    const bool found = Look(position);
    // Without the container the remaining lookups are not made here; FillMissing makes them later.
    if (position == kItemsInRoomPosition && !found) return;
  }
}

void ScriptManager::FillMissing() {
  for (std::size_t position = 0; position < kLookupOrder.size(); ++position) {
    // The result of Look is ignored, so here a missing container does not hold back the fields
    // after it.
    if (!IsSet(position)) Look(position);
  }
}

ScriptManager* SceneRegistry(const engine::Component& from) {
  return engine::FindService<ScriptManager>(from);
}

ScriptManager* SceneRegistry() {
  engine::Runtime* world = engine::Runtime::Current();
  return world ? engine::FindService<ScriptManager>(world->ActiveScene()) : nullptr;
}

void ScriptManagerContainer::Start() {
  engine::Runtime* world = runtime();
  scriptManager = world ? world->FindObjectOfType<ScriptManager>() : nullptr;
}

}  // namespace game
