/*
 * Registers the two sound components by name, enters ScriptManager's sonidos field as a manager
 * under "sonidos", then connects the sound hooks.
 */
#include "game/core/world/world_components.h"

#include "engine/core/object_template.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"

namespace game {

void RegisterWorldComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  registry.Register<Sonidos>("Sonidos");
  registry.Register<GameSounds>("GameSounds");
  ScriptManager::RegisterManager("sonidos", &ScriptManager::sonidos);
  ConnectSoundHooks();
}

}  // namespace game
