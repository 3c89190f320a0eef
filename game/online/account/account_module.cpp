// Accounts: the title screen with log-in, sign-up and guest play; the house scenes' account managers.
#include "game/core/game_module.h"
#include "game/online/account/auto_back_up_save_data.h"
#include "game/online/account/title_scene.h"
#include "game/online/account/user_settings.h"

namespace game {
namespace {

void RegisterManagers() {
  UserSettings::Register();
  AutoBackUpSaveData::Register();
}

}  // namespace

const GameModule& AccountModule() {
  static constexpr GameModule module{.folder = "online/account",
                                     .registerManagers = RegisterManagers,
                                     .registerScenes = RegisterTitleScenes};
  return module;
}

}  // namespace game
