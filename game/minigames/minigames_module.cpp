// The minigames: the save step of the stand-alone games and one folder per game.
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "game/core/game_module.h"
#include "game/core/scenes/scene_names.h"
#include "game/minigames/balloons/balloon_game.h"
#include "game/minigames/balloons/balloon_parts.h"
#include "game/minigames/balloons/balloon_scene.h"
#include "game/minigames/fruit/fruit_catcher_scene.h"
#include "game/minigames/fruit/fruits_collector_mg.h"
#include "game/minigames/rope/rope_menus.h"
#include "game/minigames/rope/rope_play.h"
#include "game/minigames/rope/rope_scenes.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<FruitsCollectorMG>("FruitsCollectorMG");
  registry.Register<FruitMG>("FruitMG");
  registry.Register<BalloonGame>("BalloonGame");
  registry.Register<GloboMinijuego>("GloboMinijuego");
  registry.Register<ExplosionGlobo>("ExplosionGlobo");
  registry.Register<CoinMinigameBalloon>("CoinMinigameBalloon");
  registry.Register<CameraShake2>("CameraShake2");
  registry.Register<RopeCutMainMenu>("RopeCutMainMenu");
  registry.Register<ButtonPulse>("ButtonPulse");
  registry.Register<RopeCutLevelSelection>("RopeCutLevelSelection");
  registry.Register<UIMinigameCutManager>("UIMinigameCutManager");
  registry.Register<HookScript>("HookScript");
  registry.Register<Target>("Target");
  registry.Register<CutterFeature>("CutterFeature");
  registry.Register<CoinReward>("CoinReward");
  registry.Register<TargetPlayer>("TargetPlayer");
  registry.Register<Cable_Procedural_Simple>("Cable_Procedural_Simple");
}

void RegisterScenes(engine::Runtime& runtime) {
  runtime.RegisterScene(std::string(scenes::kFruitCatcher), BuildFruitCatcherScene);
  runtime.RegisterScene(std::string(scenes::kBalloonMinigame), BuildBalloonScene);
  RegisterRopeScenes(runtime);
}

}  // namespace

const GameModule& MinigamesModule() {
  static constexpr GameModule module{
      .folder = "minigames", .registerComponents = RegisterComponents, .registerScenes = RegisterScenes};
  return module;
}

}  // namespace game
