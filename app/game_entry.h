// What the app runs: the game's engine systems and scenes, in build order (the first one starts).
#pragma once

#include "engine/core/runtime.h"

namespace app {

void RegisterGameScenes(engine::Runtime& runtime);

}  // namespace app
