// The start to the title as the app runs it, headless, timed: settings and services, the engine and game
// systems, the first scene, then frames until "MainTitle" is the active scene; with the time of the
// frames that lie inside the waits the notice and the set-up scenes hold. Shared by the start benchmark
// and the program it starts.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/game_files.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/platform/frame_rate.h"
#include "engine/platform/settings.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/text/json.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/user_preferences.h"
#include "game/items/catalogue/item_db.h"
#include "game/registry/game_start.h"

namespace bench {

// The development settings pointed at the reference server at `url`.
inline engine::Settings SettingsFor(const std::string& url) {
  auto settings = engine::text::Json::parse(SourceText("config/settings.json"));
  settings["webServer"] = url;
  settings["storageEndpoint"] = url + "/storage";
  settings["networkTimePage"] = url + "/time";
  return engine::Settings::FromJson(settings.dump());
}

// Which frames lie inside the waits the notice and the set-up scenes hold: the notice's 6 s, the
// set-up's pauses of 1 s after the banner ("2%") and 2 s after the loading screen ("3%"), and the
// user preferences' 0.1 s and 2 s before the routing. A frame counts when its game time lies strictly
// inside one: the frame a wait ends in does the work that follows it.
class WaitFrames {
 public:
  bool Inside(const engine::Runtime& runtime, double now) {
    if (notice_ < 0 && runtime.ActiveScene().name() == game::scenes::kAviso) notice_ = now;
    if (preferences_ < 0) {
      if (const auto* db = runtime.FindObjectOfType<game::ItemDB>()) {
        if (banner_ < 0 && db->percentage() == "2%") banner_ = now;
        if (loading_ < 0 && db->percentage() == "3%") loading_ = now;
      }
      const auto* preferences = runtime.FindObjectOfType<game::UserPreferences>();
      if (preferences && preferences->isActiveAndEnabled()) preferences_ = now;
    } else if (routing_ < 0 && now >= preferences_ + 0.1 - 1e-6) {
      routing_ = now;
      return false;
    }
    auto within = [&](double from, double length) { return from >= 0 && now > from && now < from + length; };
    return within(notice_, 6) || within(banner_, 1) || within(loading_, 2) || within(preferences_, 0.1) ||
           within(routing_, 2);
  }

 private:
  double notice_ = -1, banner_ = -1, loading_ = -1, preferences_ = -1, routing_ = -1;
};

struct StartTimes {
  double seconds = -1;     // to the title; negative when the title never came
  double waitSeconds = 0;  // of frames inside the waits, and of counting them
};

// Frames run as fast as they go, also while the server's replies are on their way; a start that has not
// reached the title after this long never will.
constexpr double kMostSeconds = 60;

// One start, timed from before the services start to the frame that shows the title.
inline StartTimes StartToTitle(const engine::Settings& settings, const std::filesystem::path& appData,
                               bool probeDeviceOnStart) {
  using Clock = std::chrono::steady_clock;
  game::ResetRunState();
  StartTimes times;
  const auto start = Clock::now();
  game::StartServices(settings, appData);
  engine::Screen::SetSize(540, 960);
  {
    engine::Runtime runtime(std::make_unique<engine::ManualClock>(1.0 / engine::FrameRate::Target()));
    game::InstallGame(runtime, nullptr);
    auto& audio = engine::AudioSystem::Install(runtime);
    if (probeDeviceOnStart) {
      audio.backend();
    } else {
      audio.SetBackend(std::make_unique<engine::SilentAudioBackend>());
    }
    runtime.LoadScene(0);
    WaitFrames waits;
    bool reached = false;
    while (!reached && std::chrono::duration<double>(Clock::now() - start).count() < kMostSeconds) {
      const auto frameStart = Clock::now();
      runtime.Step();
      const auto frameEnd = Clock::now();
      if (waits.Inside(runtime, runtime.time().time))
        times.waitSeconds += std::chrono::duration<double>(frameEnd - frameStart).count();
      times.waitSeconds += std::chrono::duration<double>(Clock::now() - frameEnd).count();  // the count's own
      reached = runtime.ActiveScene().name() == game::scenes::kMainTitle;
    }
    if (reached) times.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  game::StopServices();
  return times;
}

}  // namespace bench
