// The house scenes: every own room and garden, the special areas, their visited twins and the pet-only
// scenes, with the managers of other subsystems they carry until those subsystems register their own.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/core/state/script_manager.h"
#include "game/house/scenes/house_scenes.h"
#include "game/house/scenes/menu_tab.h"
#include "game/house/scenes/move_camera.h"
#include "game/online/social/get_gifts.h"
#include "game/shop/cookie_purchase_controller.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<MoveCamera>("MoveCamera");
  registry.Register<MenuTab>("MenuTab");
}

void RegisterManagers() {
  GetGifts::Register();
  CookiePurchaseController::Register();
}

}  // namespace

const GameModule& ScenesModule() {
  static constexpr GameModule module{.folder = "house/scenes",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers,
                                     .registerScenes = RegisterHouseScenes};
  return module;
}

}  // namespace game
