// The room item components the pet walks to and switches on (doors, toys, seats, beds, baths, bags),
// known by name: each subsystem that builds one registers how to find it on an item and how to switch
// it on or off, so the controller needs none of their headers.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/game_object.h"

namespace game {

struct ItemKind {
  std::function<engine::Behaviour*(const engine::GameObject&)> find;
  // Clears the item's own in-use flag when the pet is taken out of it (Bed.yaEstaDurmiendo, ...).
  std::function<void(engine::Behaviour&)> release;
  // What a tap does at once (ClickToAnimate.CambiaAnimacion).
  std::function<void(engine::Behaviour&)> act;
};

void RegisterItemKind(std::string_view name, ItemKind kind);
// As RegisterItemKind, but a kind already set (a test's stand-in) is kept.
void RegisterItemKindUnlessSet(std::string_view name, ItemKind kind);
void ClearItemKinds();
// The component of that kind on the object; none when absent or the kind is not registered.
engine::Behaviour* FindItemKind(const engine::GameObject& object, std::string_view name);
inline bool HasItemKind(const engine::GameObject& object, std::string_view name) {
  return FindItemKind(object, name) != nullptr;
}
// Switches that component on or off when present.
void EnableItemKind(const engine::GameObject& object, std::string_view name, bool on);
void ReleaseItemKind(const engine::GameObject& object, std::string_view name);
void ActOnItemKind(const engine::GameObject& object, std::string_view name);

}  // namespace game
