// The end of an account on this device: every preference (the save with them), the cookies, the
// user-preferences file, then the title scene at once.
#pragma once

#include <string>

namespace game {

void WipeLocalAccountAndLeave();

// Loads the named scene in place of the current one, without the loading scene.
void CambiaEscena(const std::string& sceneName);

}  // namespace game
