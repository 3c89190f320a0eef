// Progression: experience and levels, the level bar, the trophies and the trophy book.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/state/script_manager.h"
#include "game/progress/level_controller.h"
#include "game/progress/pet_achievements.h"
#include "game/progress/progress_link.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<LevelController>("LevelController");
  registry.Register<LevelBarController>("LevelBarController");
  registry.Register<PetAchievements>("PetAchievements");
}

void RegisterManagers() {
  ScriptManager::RegisterManager("levelController", &ScriptManager::levelController);
  ScriptManager::RegisterManager("petAchievements", &ScriptManager::petAchievements);
}

}  // namespace

const GameModule& ProgressModule() {
  static constexpr GameModule module{.folder = "progress",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers,
                                     .resetRun = ProgressLink::Reset};
  return module;
}

}  // namespace game
