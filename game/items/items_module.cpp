// Items: the item root component of every template, the item database in the scene registry, the
// set-up scene, and the packages and catalogue kept for the run.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/escena_cero_scene.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<ObjetoInfo>("ObjetoInfo");
}

void RegisterManagers() {
  ScriptManager::RegisterManager("itemDatabase", &ScriptManager::itemDatabase);
}

void RegisterScenes(engine::Runtime& runtime) {
  RegisterSetUpScenes(runtime);
}

}  // namespace

const GameModule& ItemsModule() {
  static constexpr GameModule module{.folder = "items",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers,
                                     .registerScenes = RegisterScenes};
  return module;
}

}  // namespace game
