// Only a log-out the server confirmed, or a banned account, reaches this.
#include "game/online/account/local_wipe.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/user_preferences.h"
#include "game/core/state/game_services.h"

namespace game {

// A file that cannot be deleted is only logged; the title scene is loaded all the same, last,
// after the account's data has been dealt with.
void WipeLocalAccountAndLeave() {
  GameServices::WipeLocalAccount();
  if (!GameServices::Data().Delete(UserPreferences::archivo))
    engine::Log::Error("the user-preferences file could not be removed");
  engine::Log::Info("the account left this device");
  CambiaEscena(std::string(scenes::kMainTitle));
}

// Without a current Runtime the call does nothing.
void CambiaEscena(const std::string& sceneName) {
  if (engine::Runtime* world = engine::Runtime::Current()) world->LoadScene(sceneName);
}

}  // namespace game
