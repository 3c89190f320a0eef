// The core: the scene registry and the scene constants, the notice, the loader, the game-wide state,
// the language and the second entry's switch.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/loader_scenes.h"
#include "game/core/scenes/notice_scene.h"
#include "game/core/state/data_values.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<ScriptManager>("ScriptManager");
  registry.Register<ScriptManagerContainer>("ScriptManagerContainer");
  registry.Register<DataValues>("DataValues");
  registry.Register<DataVisitorInitialization>("DataVisitorInitialization");
}

void RegisterManagers() {
  ScriptManager::RegisterManager("dataValues", &ScriptManager::dataValues);
}

void RegisterScenes(engine::Runtime& runtime) {
  RegisterNoticeScene(runtime);  // first: the app starts with scene number 0
  RegisterLoaderScenes(runtime);
}

}  // namespace

const GameModule& CoreModule() {
  static constexpr GameModule module{.folder = "core",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers,
                                     .registerScenes = RegisterScenes};
  return module;
}

}  // namespace game
