// The minigames: the save step of the stand-alone games and one folder per game.
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "game/core/game_module.h"
#include "game/core/scenes/scene_names.h"
#include "game/minigames/fruit/fruit_catcher_scene.h"
#include "game/minigames/fruit/fruits_collector_mg.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<FruitsCollectorMG>("FruitsCollectorMG");
  registry.Register<FruitMG>("FruitMG");
}

void RegisterScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kFruitCatcher), BuildFruitCatcherScene);
}

}  // namespace

const GameModule& MinigamesModule() {
  static constexpr GameModule module{
      .folder = "minigames", .registerComponents = RegisterComponents, .registerScenes = RegisterScenes};
  return module;
}

}  // namespace game
