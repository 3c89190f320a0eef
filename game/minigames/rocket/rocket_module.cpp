// The rocket runner: its scene, reached from the city through the loading scene.
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "game/core/game_module.h"
#include "game/core/scenes/scene_names.h"
#include "game/minigames/rocket/rocket_manager.h"
#include "game/minigames/rocket/rocket_scene.h"
#include "game/minigames/rocket/rocket_ship.h"
#include "game/minigames/rocket/rocket_world.h"

namespace game {
namespace {

using namespace rocket;

// Each name is a literal of its own, not taken from the type, so renaming a class leaves its
// registered name as it was. The types come from the rocket namespace through the using directive
// above.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<Manager>("Manager");
  registry.Register<Sound>("Sound");
  registry.Register<OnScreenButtons>("OnScreenButtons");
  registry.Register<Player>("Player");
  registry.Register<PlayerDead>("PlayerDead");
  registry.Register<Gun>("Gun");
  registry.Register<Rocket>("Rocket");
  registry.Register<SpaceShip>("SpaceShip");
  registry.Register<Generate>("Generate");
  registry.Register<Obstacle>("Obstacle");
  registry.Register<Enemy>("Enemy");
  registry.Register<Coin>("Coin");
  registry.Register<Healt>("Healt");
  registry.Register<PowerUp>("PowerUp");
  registry.Register<Scroll>("Scroll");
  registry.Register<Destroyer>("Destroyer");
}

// Only the builder's address is handed over here; the scene's objects are made when
// BuildRocketScene is called with a scene.
void RegisterScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kRocketSpaceGame), BuildRocketScene);
}

}  // namespace

// The reference stays valid for the whole program, since the module is a static constant, and it
// can be used however early this is called.
const GameModule& RocketModule() {
  static constexpr GameModule module{.folder = "minigames/rocket",
                                     .registerComponents = RegisterComponents,
                                     .registerScenes = RegisterScenes};
  return module;
}

}  // namespace game
