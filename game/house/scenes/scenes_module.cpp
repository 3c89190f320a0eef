// The house scenes: every own room and garden, the special areas, their visited twins and the pet-only
// scenes.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/house/scenes/house_scenes.h"
#include "game/house/scenes/menu_tab.h"
#include "game/house/scenes/move_camera.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<MoveCamera>("MoveCamera");
  registry.Register<MenuTab>("MenuTab");
}

}  // namespace

const GameModule& ScenesModule() {
  static constexpr GameModule module{.folder = "house/scenes",
                                     .registerComponents = RegisterComponents,
                                     .registerScenes = RegisterHouseScenes};
  return module;
}

}  // namespace game
