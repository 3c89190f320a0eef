// The frog tongue game: its scene, reached from the city through the loading scene.
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "game/core/game_module.h"
#include "game/core/scenes/scene_names.h"
#include "game/minigames/frog/frog_effects.h"
#include "game/minigames/frog/frog_scene.h"
#include "game/minigames/frog/game_controller.h"
#include "game/minigames/frog/level_manager.h"
#include "game/minigames/frog/player_control.h"
#include "game/minigames/frog/reskin_manager.h"

namespace game {
namespace {

using namespace frog;

// Each string is the key its component type is looked up by. It is separate from the C++ class
// name, so renaming a class must leave the key as it is.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameController>("GameController");
  registry.Register<PlayerControl>("PlayerControl");
  registry.Register<EndTongueBehaviour>("EndTongueBehaviour");
  registry.Register<CameraShake>("CameraShake");
  registry.Register<LevelManager>("LevelManager");
  registry.Register<PlatformBehaviour>("PlatformBehaviour");
  registry.Register<ContainerBehaviour>("ContainerBehaviour");
  registry.Register<FlyBehaviour>("FlyBehaviour");
  registry.Register<SpikesPosition>("SpikesPosition");
  registry.Register<ReskinManager>("ReskinManager");
  registry.Register<CharacterProduct>("CharacterProduct");
  registry.Register<BackgroundElement>("BackgroundElement");
  registry.Register<HideAfter>("HideAfter");
  // This one is a state machine behaviour, attached to animator states and not to objects, so it
  // goes into the global state registry and not into the one passed in.
  engine::StateBehaviourRegistry::Global().Register<FlyBackWhenDone>("FlyBackWhenDone");
}

void RegisterScenes(engine::Runtime& runtime) {
  // Only the name and the builder function are handed over here; the scene's objects are made when
  // the builder runs.
  runtime.RegisterScene(std::string(scenes::kMainGameFrog), BuildFrogScene);
}

}  // namespace

const GameModule& FrogModule() {
  // A static constant lives as long as the program, so the reference returned stays valid for its
  // holder.
  static constexpr GameModule module{
      .folder = "minigames/frog", .registerComponents = RegisterComponents, .registerScenes = RegisterScenes};
  return module;
}

}  // namespace game
