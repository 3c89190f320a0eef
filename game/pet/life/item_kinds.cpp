/*
 * Keeps one shared table from kind name to the functions that find, release and act on a room
 * item's component. Registration fills it; the other calls take an object and a name, and an
 * unregistered name, an empty function or an absent component makes them do nothing or return
 * null.
 */
#include "game/pet/life/item_kinds.h"

#include <map>
#include <string>

namespace game {
namespace {

// Built on the first call, so a registration made during static initialisation already finds a
// usable table.
std::map<std::string, ItemKind, std::less<>>& Kinds() {
  static std::map<std::string, ItemKind, std::less<>> kinds;
  return kinds;
}

}  // namespace

// Replaces an earlier entry whole: a function left empty in the new kind does not fall back to the
// old one.
void RegisterItemKind(std::string_view name, ItemKind kind) {
  Kinds()[std::string(name)] = std::move(kind);
}

void RegisterItemKindUnlessSet(std::string_view name, ItemKind kind) {
  Kinds().try_emplace(std::string(name), std::move(kind));
}

void ClearItemKinds() {
  Kinds().clear();
}

engine::Behaviour* FindItemKind(const engine::GameObject& object, std::string_view name) {
  auto it = Kinds().find(name);
  return it != Kinds().end() && it->second.find ? it->second.find(object) : nullptr;
}

void EnableItemKind(const engine::GameObject& object, std::string_view name, bool on) {
  if (engine::Behaviour* b = FindItemKind(object, name)) b->SetEnabled(on);
}

void ReleaseItemKind(const engine::GameObject& object, std::string_view name) {
  auto it = Kinds().find(name);
  if (it == Kinds().end() || !it->second.release) return;
  if (engine::Behaviour* b = FindItemKind(object, name)) it->second.release(*b);
}

void ActOnItemKind(const engine::GameObject& object, std::string_view name) {
  auto it = Kinds().find(name);
  if (it == Kinds().end() || !it->second.act) return;
  if (engine::Behaviour* b = FindItemKind(object, name)) it->second.act(*b);
}

}  // namespace game
