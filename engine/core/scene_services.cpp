// The scene service tables and the order in which a caller's scenes are asked.
#include "engine/core/scene_services.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

// Each table pairs an interface key with a service pointer and the life token of the component
// behind it; setting a key again replaces its entry, and a null service removes it. Lookup walks
// the scenes' tables until one answers. A service whose owner has died reads as null, so it does
// not hide a live one in a later scene.
void ServiceTable::Set(const void* key, void* service, std::shared_ptr<const LifeToken> owner) {
  auto entry = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
  if (!service) {
    if (entry != entries_.end()) entries_.erase(entry);
    return;
  }
  if (entry == entries_.end()) {
    entries_.push_back({key, service, std::move(owner)});
  } else {
    *entry = {key, service, std::move(owner)};
  }
}

void* ServiceTable::Get(const void* key) const {
  // Keys are unique in the table, so the first match decides, even if its owner is dead.
  for (const Entry& entry : entries_)
    if (entry.key == key) return entry.owner && entry.owner->alive ? entry.service : nullptr;
  return nullptr;
}

bool ServiceTable::FirstMiss(const void* key) const {
  // A key stays recorded for good, so a service that is offered later and then lost again brings
  // no second warning.
  if (std::find(missed_.begin(), missed_.end(), key) != missed_.end()) return false;
  missed_.push_back(key);
  return true;
}

namespace detail {

void* Lookup(const Scene& own, const void* key, std::string_view name) {
  if (void* found = own.services().Get(key)) return found;
  const Runtime& runtime = own.runtime();
  const Scene& active = runtime.ActiveScene();
  if (&active != &own)
    if (void* found = active.services().Get(key)) return found;
  // The caller's own and the active scene were asked already and are skipped.
  for (const Scene* loaded : runtime.LoadedScenes())
    if (loaded != &own && loaded != &active)
      if (void* found = loaded->services().Get(key)) return found;
  if (void* found = runtime.KeptScene().services().Get(key)) return found;
  // The miss is recorded in the caller's scene, so another scene missing the same service still
  // logs its own warning.
  if (own.services().FirstMiss(key))
    Log::Warning("scene \"" + own.name() + "\" has no " + std::string(name) + " service");
  return nullptr;
}

ServiceTable* TableOf(Component& component) {
  Scene* scene = component.IsAlive() ? component.gameObject().scene() : nullptr;
  return scene ? &scene->services() : nullptr;
}

const Scene* SceneOf(const Component& component) {
  return component.IsAlive() ? component.gameObject().scene() : nullptr;
}

}  // namespace detail
}  // namespace engine
