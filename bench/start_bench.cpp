// Start to title with a warm package cache, headless, as the app starts: settings and services, the
// engine and game systems, the first scene, then frames until "MainTitle" is the active scene. The
// reference server answers on loopback. Baseline in the same run: the same start with the audio device
// probed on the start path, as it was before, on a machine without sound (SDL_AUDIODRIVER unset).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/frame_rate.h"
#include "engine/platform/settings.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/text/json.h"
#include "game/registry/game_start.h"
#include "server/lib/pethouse_server.h"
#include "server/lib/settings_options.h"

namespace {

constexpr int kMostFrames = 5000;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The reference server on a free loopback port, and an app data folder kept across the starts.
class Place {
 public:
  Place() {
    root_ = std::filesystem::temp_directory_path() / ("pethouse-start-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "server");
    settingsText_ = ReadText(std::filesystem::path(PETHOUSE_SOURCE_DIR) / "config/settings.json");
    server::ServerOptions options;
    options.dataDir = root_ / "server";
    options.port = 0;
    options.storageDir = std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33";
    server::ApplySettings(engine::Settings::FromJson(settingsText_), options);
    server_ = std::make_unique<server::PetHouseServer>(options);
    url_ = "http://127.0.0.1:" + std::to_string(server_->Bind());
    thread_ = std::thread([this] { server_->Run(); });
  }
  ~Place() {
    server_->Stop();
    thread_.join();
    std::filesystem::remove_all(root_);
  }
  engine::Settings GameSettings() const {
    auto settings = engine::text::Json::parse(settingsText_);
    settings["webServer"] = url_;
    settings["storageEndpoint"] = url_ + "/storage";
    settings["networkTimePage"] = url_ + "/time";
    return engine::Settings::FromJson(settings.dump());
  }
  std::filesystem::path appData() const { return root_ / "app"; }

 private:
  std::filesystem::path root_;
  std::string settingsText_;
  std::unique_ptr<server::PetHouseServer> server_;
  std::thread thread_;
  std::string url_;
};

// One start; the seconds it took to the title, or a negative number when the title never came.
double StartToTitle(const Place& place, bool probeDeviceOnStart) {
  game::ResetRunState();
  const auto settings = place.GameSettings();
  const auto start = std::chrono::steady_clock::now();
  game::StartServices(settings, place.appData());
  engine::Screen::SetSize(540, 960);
  bool reached = false;
  double seconds = -1;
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
    for (int i = 0; i < kMostFrames && !reached; ++i) {
      runtime.Step();
      reached = runtime.ActiveScene().name() == "MainTitle";
    }
    if (reached) seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  game::StopServices();
  return seconds;
}

// Argument: 1 probes the audio device on the start path (the baseline), 0 starts as the app does now.
void BM_StartToTitle(benchmark::State& state) {
  const bool probe = state.range(0) != 0;
  engine::Log::SetQuiet(true);
  if (probe) unsetenv("SDL_AUDIODRIVER");
  engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
  Place place;
  if (StartToTitle(place, false) < 0) {  // the cold start fills the package cache
    state.SkipWithError("the title never came");
    return;
  }
  state.SetLabel(probe ? "audio device probed on the start path" : "headless, silent back end");
  for (auto _ : state) {
    const double seconds = StartToTitle(place, probe);
    if (seconds < 0) {
      state.SkipWithError("the title never came");
      break;
    }
    state.SetIterationTime(seconds);
  }
  engine::assets::Resources::Reset();
}
BENCHMARK(BM_StartToTitle)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
