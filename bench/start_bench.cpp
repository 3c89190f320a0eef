// Start to title with a warm package cache, headless, as the app starts: settings and services, the
// engine and game systems, the first scene, then frames until "MainTitle" is the active scene. The
// reference server answers on loopback.
//
// Two measures. In this process: the start beside the same start with the audio device probed on the
// start path, as it was before, on a machine without sound (SDL_AUDIODRIVER unset). As programs of their
// own, from launch: the game's start to the title without the waits the notice and the set-up scenes
// hold (the notice's 6 s, the set-up's 0.1 s and 2 s, in which the game only shows frames), beside a
// bare SDL window's first frame (a program that opens a window with SDL's own renderer and shows one
// frame). The game's run counts the frames inside those waits and says how long they took; that time is
// taken off. The goal is printed at the end.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/goal_lines.h"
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
#include "game/core/scenes/scene_names.h"
#include "game/core/scenes/user_preferences.h"
#include "game/registry/game_start.h"
#include "server/lib/pethouse_server.h"
#include "server/lib/settings_options.h"

extern char** environ;

namespace {

constexpr int kMostFrames = 5000;
// The waits the notice and the set-up scenes hold, in seconds of game time.
constexpr double kNoticeShows = 6.0;
constexpr double kPreferencesWait = 0.1;
constexpr double kRoutingWait = 2.0;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path ResourcesFolder() {
  return std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources";
}

// The development settings pointed at the reference server at `url`.
engine::Settings SettingsFor(const std::string& url) {
  auto settings = engine::text::Json::parse(
      ReadText(std::filesystem::path(PETHOUSE_SOURCE_DIR) / "config/settings.json"));
  settings["webServer"] = url;
  settings["storageEndpoint"] = url + "/storage";
  settings["networkTimePage"] = url + "/time";
  return engine::Settings::FromJson(settings.dump());
}

// The reference server on a free loopback port, and an app data folder kept across the starts.
class Place {
 public:
  Place() {
    root_ = std::filesystem::temp_directory_path() / ("pethouse-start-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "server");
    server::ServerOptions options;
    options.dataDir = root_ / "server";
    options.port = 0;
    options.storageDir = std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33";
    server::ApplySettings(engine::Settings::FromJson(
                              ReadText(std::filesystem::path(PETHOUSE_SOURCE_DIR) / "config/settings.json")),
                          options);
    server_ = std::make_unique<server::PetHouseServer>(options);
    url_ = "http://127.0.0.1:" + std::to_string(server_->Bind());
    thread_ = std::thread([this] { server_->Run(); });
  }
  ~Place() {
    server_->Stop();
    thread_.join();
    std::filesystem::remove_all(root_);
  }
  const std::string& url() const { return url_; }
  std::filesystem::path appData() const { return root_ / "app"; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<server::PetHouseServer> server_;
  std::thread thread_;
  std::string url_;
};

struct StartTimes {
  double seconds = -1;     // to the title; negative when the title never came
  double waitSeconds = 0;  // of frames inside the notice's and the set-up's waits, and of counting them
};

// Which frames lie inside the waits of the notice and the set-up scenes. A frame counts when its game
// time lies strictly inside one: the frame a wait ends in does the work that follows it.
class WaitFrames {
 public:
  bool Inside(const engine::Runtime& runtime, double now) {
    const std::string& scene = runtime.ActiveScene().name();
    if (scene == game::scenes::kAviso && noticeFrom_ < 0) noticeFrom_ = now;
    if (preferencesFrom_ < 0) {
      const auto* preferences = runtime.FindObjectOfType<game::UserPreferences>();
      if (preferences && preferences->isActiveAndEnabled()) preferencesFrom_ = now;
    } else if (routingFrom_ < 0 && now >= preferencesFrom_ + kPreferencesWait - 1e-6) {
      routingFrom_ = now;
      return false;
    }
    auto within = [&](double from, double length) { return from >= 0 && now > from && now < from + length; };
    return within(noticeFrom_, kNoticeShows) || within(preferencesFrom_, kPreferencesWait) ||
           within(routingFrom_, kRoutingWait);
  }

 private:
  double noticeFrom_ = -1;
  double preferencesFrom_ = -1;
  double routingFrom_ = -1;
};

// One start, timed from before the services start to the frame that shows the title.
StartTimes StartToTitle(const engine::Settings& settings, const std::filesystem::path& appData,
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
    for (int i = 0; i < kMostFrames && !reached; ++i) {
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

// ---- the game's start as a program of its own ----

constexpr const char* kChildFlag = "--start-to-title";

// Says "title <seconds of wait frames>" once the title shows.
int RunChildStart(const std::string& url, const std::filesystem::path& appData) {
  engine::Log::SetQuiet(true);
  engine::assets::Resources::SetSearchFolder(ResourcesFolder());
  const StartTimes times = StartToTitle(SettingsFor(url), appData, false);
  if (times.seconds < 0) return 1;
  std::printf("title %.9f\n", times.waitSeconds);
  std::fflush(stdout);
  return 0;
}

// Runs a program and returns the seconds from its launch to the first line it writes, and that line.
double SecondsToFirstLine(const std::vector<std::string>& args, std::string& line) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  double seconds = -1;
  line.clear();
  if (spawned == 0) {
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    if (!line.empty())
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) seconds = -1;
  }
  close(out[0]);
  return seconds;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// Argument: 1 probes the audio device on the start path (the baseline), 0 starts as the app does now.
void BM_StartToTitle(benchmark::State& state) {
  const bool probe = state.range(0) != 0;
  engine::Log::SetQuiet(true);
  const char* audioDriver = std::getenv("SDL_AUDIODRIVER");
  const std::string keptDriver = audioDriver ? audioDriver : "";
  if (probe) unsetenv("SDL_AUDIODRIVER");
  engine::assets::Resources::SetSearchFolder(ResourcesFolder());
  Place place;
  const engine::Settings settings = SettingsFor(place.url());
  if (StartToTitle(settings, place.appData(), false).seconds < 0) {  // the cold start fills the package cache
    state.SkipWithError("the title never came");
    return;
  }
  state.SetLabel(probe ? "audio device probed on the start path" : "headless, silent back end");
  for (auto _ : state) {
    const StartTimes times = StartToTitle(settings, place.appData(), probe);
    if (times.seconds < 0) {
      state.SkipWithError("the title never came");
      break;
    }
    state.SetIterationTime(times.seconds);
  }
  if (probe && audioDriver) setenv("SDL_AUDIODRIVER", keptDriver.c_str(), 1);
  engine::assets::Resources::Reset();
}
BENCHMARK(BM_StartToTitle)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// The game started as a program, warm, to the title without the waits, against a bare SDL window
// started as a program to its first frame; the two take turns. The time shown is the game's.
void BM_StartAgainstBareWindow(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  engine::assets::Resources::SetSearchFolder(ResourcesFolder());
  Place place;
  if (StartToTitle(SettingsFor(place.url()), place.appData(), false).seconds < 0) {
    state.SkipWithError("the title never came");
    return;
  }
  engine::assets::Resources::Reset();
  const std::vector<std::string> game = {"/proc/self/exe", kChildFlag, place.url(), place.appData().string()};
  const std::vector<std::string> bare = {PETHOUSE_BARE_WINDOW};
  std::vector<double> starts, waits, windows;
  std::string line, renderer;
  for (auto _ : state) {
    const double window = SecondsToFirstLine(bare, line);
    if (window < 0) return state.SkipWithError("the bare SDL window did not show");
    renderer = line.substr(line.find(' ') + 1);
    const double start = SecondsToFirstLine(game, line);
    if (start < 0 || line.rfind("title ", 0) != 0) return state.SkipWithError("the title never came");
    const double waited = std::strtod(line.c_str() + 6, nullptr);
    windows.push_back(window);
    waits.push_back(waited);
    starts.push_back(start - waited);
    state.SetIterationTime(start - waited);
  }
  state.SetLabel("game without its waits against a bare SDL window (" + renderer + ")");
  state.counters["window_ms"] = Median(windows) * 1e3;
  state.counters["waits_ms"] = Median(waits) * 1e3;
  state.counters["start_ms"] = Median(starts) * 1e3;
  state.counters["ratio"] = Median(starts) / Median(windows);
}
BENCHMARK(BM_StartAgainstBareWindow)->Unit(benchmark::kMillisecond)->Iterations(7)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], kChildFlag) == 0) return RunChildStart(argv[2], argv[3]);
  return bench::RunWithGoals(argc, argv,
                             {{"start to title without the waits, against a bare SDL window's first frame",
                               "BM_StartAgainstBareWindow", 1.25}});
}
