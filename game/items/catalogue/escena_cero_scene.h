// The set-up scene "EscenaCero": the kept "Database" object and the loading screen it drives.
#pragma once

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace game {

// Builds the scene: camera, "Database" (ItemDB, NextScene, UserPreferences switched off) and the canvas
// with background, banner, status, version, percentage, progress bar, message, retry button, rights.
void BuildEscenaCero(engine::Scene& scene);
void RegisterSetUpScenes(engine::Runtime& runtime);

}  // namespace game
