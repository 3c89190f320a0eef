// The fishing spot.
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "game/core/game_module.h"
#include "game/core/scenes/scene_names.h"
#include "game/minigames/fishing/fishing.h"
#include "game/minigames/fishing/fishing_scene.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<Fishing>("Fishing");
  registry.Register<LanzarAnzuelo>("LanzarAnzuelo");
  // State behaviours go into the global registry, not the one passed in, because they belong to
  // animator states and not to game objects.
  engine::StateBehaviourRegistry::Global().Register<ThrowBaitBehaviour>("ThrowBaitBehaviour");
  engine::StateBehaviourRegistry::Global().Register<GetBaitFishingBehaviour>("GetBaitFishingBehaviour");
}

void RegisterScenes(engine::Runtime& runtime) {
  // Passes the builder as a function without calling it, so nothing is built at registration.
  runtime.RegisterScene(std::string(scenes::kFishing), BuildFishingScene);
}

}  // namespace

const GameModule& FishingModule() {
  // Static storage keeps the returned reference valid after the call.
  static constexpr GameModule module{.folder = "minigames/fishing",
                                     .registerComponents = RegisterComponents,
                                     .registerScenes = RegisterScenes};
  return module;
}

}  // namespace game
