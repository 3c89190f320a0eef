// The game executable: a resizable phone-shaped window by default, or a scripted headless run.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <thread>

#include <SDL2/SDL.h>

#include "app/app_options.h"
#include "app/game_time_clock.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/platform/frame_rate.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/store/app_data_folder.h"
#include "engine/text/random_source.h"
#include "game/core/state/game_services.h"
#include "game/core/state/run_random.h"
#include "game/registry/game_start.h"
#include "game/registry/run_state_digest.h"

#ifndef PETHOUSE_RESOURCES_DIR
// Runs the game from start to exit code: main reads the options, seeds the random draws, sets the
// resource folder and starts the services, then hands over to RunHeadless or RunWindow. Both set
// the screen size, build a runtime through InstallSystems, load scene 0 and call Step once per
// frame. They differ in the clock, the render backend and what happens between frames. The code is
// 2 for unusable arguments and 1 when a start step or a requested output fails.
#define PETHOUSE_RESOURCES_DIR "resources"
#endif
#ifndef PETHOUSE_SETTINGS_FILE
// Used when the build does not define the path; being relative, it depends on the folder the
// program is started from.
#define PETHOUSE_SETTINGS_FILE "config/settings.json"
#endif

namespace {

using app::AppOptions;

// Longest a headless frame waits for the answers to its requests (each request has its own timeout).
constexpr std::chrono::seconds kFrameReplyWait{30};

engine::InputSystem& InstallSystems(engine::Runtime& runtime, std::unique_ptr<engine::RenderBackend> backend,
                                    const AppOptions& options) {
  engine::InputSystem& input = game::InstallGame(runtime, std::move(backend));
  if (options.clock) runtime.AddSystem<app::GameTimeClock>(runtime, *options.clock);
  return input;
}

// Told in the log, so a run that went wrong can be repeated with --seed.
void SeedRun(const AppOptions& options) {
  const std::uint64_t seed = options.seed.value_or(engine::text::RandomSource::SystemSeed());
  game::ResetRunRandom(seed);
  engine::Log::Info("random seed " + std::to_string(seed));
}

// Each frame's requests are answered before the next frame, so what the run shows does not depend on
// how fast the server answers.
void RunScriptedFrames(engine::Runtime& runtime, int frames) {
  for (int i = 0; i < frames && !runtime.quitRequested(); ++i) {
    runtime.Step();
    // The wait follows Step because the frame's requests are made there. It can take the full
    // limit each time: 60 frames at 30 seconds come to half an hour at worst.
    if (game::GameServices::Started()) game::GameServices::Http().AwaitReplies(kFrameReplyWait);
  }
}

bool WriteDigest(engine::Runtime& runtime, const std::string& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << game::RunStateDigest(runtime);
  // One test covers opening, writing and flushing, since a stream that failed to open or write
  // stays failed.
  if (out.flush()) return true;
  engine::Log::Error("the run's digest cannot be written to " + file);
  return false;
}

// The deployment settings and the app data folder; false (logged) when the settings cannot be read.
bool StartServices(const AppOptions& options) {
  const std::filesystem::path settingsFile =
      options.settings.empty() ? PETHOUSE_SETTINGS_FILE : options.settings;
  try {
    game::StartServices(engine::Settings::LoadFile(settingsFile),
                        options.data.empty() ? engine::AppDataFolder::DefaultRoot(game::kGameName)
                                             : std::filesystem::path(options.data));
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    return false;
  }
  return true;
}

bool StartFirstScene(engine::Runtime& runtime) {
  if (runtime.SceneNameAt(0).empty()) {
    engine::Log::Error("no scene is registered");
    return false;
  }
  runtime.LoadScene(0);
  return true;
}

int RunHeadless(const AppOptions& options) {
  engine::Screen::SetSize(options.width, options.height);
  std::unique_ptr<engine::RenderBackend> backend;
  // Only a screenshot needs a picture; without one the backend stays null and is passed on to
  // InstallSystems that way.
  if (!options.screenshot.empty()) {
    backend = engine::SdlRenderBackend::Offscreen(options.width, options.height);
    if (!backend) return 1;
  }
  // Game time moves by a fixed step instead of the measured time, so a slow machine or a long wait
  // for replies does not change it. At a target of 60 the step is 1/60 s.
  engine::Runtime runtime(std::make_unique<engine::ManualClock>(1.0 / engine::FrameRate::Target()));
  auto& input = InstallSystems(runtime, std::move(backend), options);
  // Nobody listens to a headless run: no device probe on its start.
  engine::AudioSystem::Install(runtime).SetBackend(std::make_unique<engine::SilentAudioBackend>());
  if (!options.inputScript.empty()) {
    try {
      input.SetScript(engine::ScriptedInput::FromFile(options.inputScript));
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
      return 1;
    }
  }
  if (!StartFirstScene(runtime)) return 1;
  RunScriptedFrames(runtime, options.frames);
  // Saved after the last frame. A failed screenshot ends the run before the digest is written.
  if (!options.screenshot.empty() &&
      !runtime.GetSystem<engine::RenderSystem>()->SaveScreenshot(options.screenshot))
    return 1;
  if (!options.digest.empty() && !WriteDigest(runtime, options.digest)) return 1;
  return 0;
}

int RunWindow(const AppOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::Log::Error(std::string("the window cannot open: ") + SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("pethouse", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, SDL_WINDOW_RESIZABLE);
  if (!window) {
    engine::Log::Error(std::string("the window cannot open: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 180, 320);
  // The block below ends the lives of the runtime and the backend before the window is destroyed
  // and SDL quits, as they may still use both. For that reason failures inside it set `code` and
  // do not return.
  int code = 0;
  {
    auto backend = engine::SdlRenderBackend::ForWindow(window);
    if (!backend) {
      code = 1;
    } else {
      int w = 0, h = 0;
      // Asks for the size the window really got, which can differ from the one requested.
      SDL_GetWindowSize(window, &w, &h);
      engine::Screen::SetSize(w, h);
      engine::Runtime runtime(std::make_unique<engine::RealClock>());
      auto& input = InstallSystems(runtime, std::move(backend), options);
      input.SetSdlEvents(true);
      if (!StartFirstScene(runtime)) code = 1;
      using Clock = std::chrono::steady_clock;
      while (code == 0 && !runtime.quitRequested()) {
        const auto start = Clock::now();
        runtime.Step();
        const auto frame = std::chrono::duration<double>(1.0 / engine::FrameRate::Target());
        // Counts from the frame's start, so the work is part of the frame: at a target of 60, a 5
        // ms step sleeps about 11.7 ms. A step longer than the frame sleeps not at all, and the
        // lost time is not caught up.
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(frame));
      }
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = app::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << error << "\n" << app::AppUsage();
    return 2;
  }
  // Comes before SeedRun, so that a headless run logs its seed only with --verbose.
  if (options->headless) engine::Log::SetQuiet(!options->verbose);
  SeedRun(*options);
  engine::assets::Resources::SetSearchFolder(options->resources.empty() ? PETHOUSE_RESOURCES_DIR
                                                                        : options->resources);
  if (!StartServices(*options)) return 1;
  // The runtime is local to either function and so is gone before StopServices, which keeps the
  // services there for its whole life.
  const int code = options->headless ? RunHeadless(*options) : RunWindow(*options);
  game::StopServices();
  return code;
}
