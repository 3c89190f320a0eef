// The scene "MainTitle": the title screen with its log-in, sign-up, guest and notice panels.
#pragma once

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace game {

// Registers "MainTitle".
void RegisterTitleScenes(engine::Runtime& runtime);
// Builds the title screen into a scene (the registered builder).
void BuildMainTitle(engine::Scene& scene);

}  // namespace game
