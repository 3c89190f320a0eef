// Starting the game on a runtime: its settings and services, the engine systems in their order, every
// component kind and every scene. The app and the end-to-end tests start it the same way.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/platform/settings.h"

namespace engine {
class InputSystem;
class RenderBackend;
}  // namespace engine

namespace game {

// Settings for the run and the services over the app data folder `dataRoot`.
void StartServices(engine::Settings settings, const std::filesystem::path& dataRoot);
void StopServices();
// Every static of the game back to its app-start value, as in a fresh process (tests run many starts).
void ResetRunState();

// Input, UI events, physics, animation, particles, audio and drawing (headless when `backend` is
// none), the game's own systems, the component kinds and the scenes in build order.
engine::InputSystem& InstallGame(engine::Runtime& runtime, std::unique_ptr<engine::RenderBackend> backend);

}  // namespace game
