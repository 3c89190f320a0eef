// Starting the game on a runtime: its settings and services, the engine systems in their order, then
// every module of the module list. The app and the tests start and reset it the same way.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/platform/settings.h"

namespace engine {
class ComponentRegistry;
class InputSystem;
class RenderBackend;
}  // namespace engine

namespace game {

// Settings for the run and the services over the app data folder `dataRoot`.
void StartServices(engine::Settings settings, const std::filesystem::path& dataRoot);
void StopServices();
// The whole run state replaced, as at a fresh start of the game (tests run many starts).
void ResetRunState();
// The run state and the engine's process state (resources, pictures, the device clock, the language
// override) as in a new process, the run's random source seeded the same each time: what each test
// fixture calls when it begins and ends.
void ResetAsNewProcess();

// The engine's component kinds and every module's: what templates of the game may name.
void RegisterGameComponents(engine::ComponentRegistry& registry);
// Those kinds in the global registry and every module's scene-registry managers and shares, without
// scenes: what a test that builds its own scene needs.
void RegisterGameParts();

// Input, UI events, physics, animation, particles, audio, request polling and drawing (headless when
// `backend` is none); then each module's components, scene-registry managers, player clearing and scenes.
engine::InputSystem& InstallGame(engine::Runtime& runtime, std::unique_ptr<engine::RenderBackend> backend);

}  // namespace game
