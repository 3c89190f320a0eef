// The one place progression lists its components.
#include "game/progress/progress_module.h"

#include "engine/core/object_template.h"
#include "game/core/state/script_manager.h"
#include "game/progress/level_controller.h"
#include "game/progress/pet_achievements.h"

namespace game {

void RegisterProgressComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  registry.Register<LevelController>("LevelController");
  registry.Register<LevelBarController>("LevelBarController");
  registry.Register<PetAchievements>("PetAchievements");
  ScriptManager::RegisterManager("levelController", &ScriptManager::levelController);
  ScriptManager::RegisterManager("petAchievements", &ScriptManager::petAchievements);
}

}  // namespace game
