// Progression: experience and levels, the level bar, the trophies and the trophy book, the visit
// missions, the guided tour and the help panel.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/state/script_manager.h"
#include "game/progress/guided_tour.h"
#include "game/progress/help_panel.h"
#include "game/progress/level_controller.h"
#include "game/progress/pet_achievements.h"
#include "game/progress/visit_missions.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<LevelController>("LevelController");
  registry.Register<LevelBarController>("LevelBarController");
  registry.Register<PetAchievements>("PetAchievements");
  registry.Register<MisionesCompletadas>("MisionesCompletadas");
  registry.Register<TutorialTobble>("TutorialTobble");
  registry.Register<Tutorial>("Tutorial");
  registry.Register<DescripcionesTutorial>("DescripcionesTutorial");
  registry.Register<HelpPanelOpener>("HelpPanelOpener");
}

void RegisterManagers() {
  ScriptManager::RegisterManager("levelController", &ScriptManager::levelController);
  ScriptManager::RegisterManager("petAchievements", &ScriptManager::petAchievements);
}

}  // namespace

const GameModule& ProgressModule() {
  static constexpr GameModule module{
      .folder = "progress", .registerComponents = RegisterComponents, .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
