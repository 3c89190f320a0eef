// Every scene of the game, registered by name with its builder; the first one starts the app.
#pragma once

#include "engine/core/runtime.h"

namespace game {

// Registers the scenes in build order (the notice scene first) and the game's component kinds.
void RegisterGameScenes(engine::Runtime& runtime);
// Installs the engine systems the game runs on (request polling); the app adds drawing and input.
void InstallGameSystems(engine::Runtime& runtime);

}  // namespace game
