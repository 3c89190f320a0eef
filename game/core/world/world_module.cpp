// The world: the sound manager on the kept object, the scene utilities, the small creatures and the
// motion effects.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/creatures.h"
#include "game/core/world/motions.h"
#include "game/core/world/scene_utilities.h"
#include "game/core/world/sonidos.h"
#include "game/core/world/throw_simulation.h"

namespace game {
namespace {

// Each string is the key under which a component type is registered, separate from the C++ class
// name, so renaming a class does not change it. RegisterWorldComponents uses the same keys for the
// first two types.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<Sonidos>("Sonidos");
  registry.Register<GameSounds>("GameSounds");
  registry.Register<Petling>("Petling");
  registry.Register<CreatureBehaviour>("CreatureBehaviour");
  registry.Register<ThrowSimulation>("ThrowSimulation");
  registry.Register<Flotacion>("Flotacion");
  registry.Register<FlotacionItem>("FlotacionItem");
  registry.Register<FlotacionX>("FlotacionX");
  registry.Register<FlotacionY>("FlotacionY");
  registry.Register<AddForceUIImage>("AddForceUIImage");
  registry.Register<AnadeFuerzaToque>("AnadeFuerzaToque");
  registry.Register<TrialFollowMouse>("TrialFollowMouse");
  registry.Register<RectTransformRotation>("RectTransformRotation");
  registry.Register<DragTitleBar>("DragTitleBar");
  // The scene utilities add their own entries to the same registry.
  RegisterSceneUtilities(registry);
}

void RegisterManagers() {
  // Pairs the key with a pointer to the ScriptManager field, not with a particular manager object.
  ScriptManager::RegisterManager("sonidos", &ScriptManager::sonidos);
}

}  // namespace

const GameModule& WorldModule() {
  // Static, so the returned reference stays valid for the whole run. It holds only function
  // pointers: nothing is registered until they are called.
  static constexpr GameModule module{
      .folder = "core/world", .registerComponents = RegisterComponents, .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
