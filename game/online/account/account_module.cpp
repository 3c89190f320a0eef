// Accounts: the title screen with log-in, sign-up and guest play.
#include "game/core/game_module.h"
#include "game/online/account/title_scene.h"

namespace game {

const GameModule& AccountModule() {
  static constexpr GameModule module{.folder = "online/account", .registerScenes = RegisterTitleScenes};
  return module;
}

}  // namespace game
