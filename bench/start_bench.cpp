// Start to title with a warm package cache, headless, as the app starts (see start_road.h), with the
// reference server answering on loopback.
//
// Two measures. In this process: the start beside the same start with the audio device probed on the
// start path, as it was before, on a machine without sound (SDL_AUDIODRIVER unset). As programs of their
// own, from launch: the game's start to the title without the waits the notice and the set-up scenes
// hold (the notice's 6 s; the set-up's 1 s and 2 s pauses and the preferences' 0.1 s and 2 s, in which
// the game only shows frames), beside a bare SDL window's first frame (a program that opens a window
// with SDL's own renderer and shows one frame). The game's program counts the frames inside those waits
// and says how long they took; that is taken off. The goal is printed at the end.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/goal_lines.h"
#include "bench/start_road.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "server/lib/pethouse_server.h"
#include "server/lib/settings_options.h"

extern char** environ;

namespace {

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
    server::ApplySettings(engine::Settings::FromJson(bench::ReadText(
                              std::filesystem::path(PETHOUSE_SOURCE_DIR) / "config/settings.json")),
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
  engine::assets::Resources::SetSearchFolder(bench::ResourcesFolder());
  Place place;
  const engine::Settings settings = bench::SettingsFor(place.url());
  if (bench::StartToTitle(settings, place.appData(), false).seconds <
      0) {  // the cold start fills the package cache
    state.SkipWithError("the title never came");
    return;
  }
  state.SetLabel(probe ? "audio device probed on the start path" : "headless, silent back end");
  for (auto _ : state) {
    const bench::StartTimes times = bench::StartToTitle(settings, place.appData(), probe);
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
  engine::assets::Resources::SetSearchFolder(bench::ResourcesFolder());
  Place place;
  if (bench::StartToTitle(bench::SettingsFor(place.url()), place.appData(), false).seconds < 0) {
    state.SkipWithError("the title never came");
    return;
  }
  engine::assets::Resources::Reset();
  const std::vector<std::string> game = {PETHOUSE_START_TO_TITLE, place.url(), place.appData().string()};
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
  return bench::RunWithGoals(argc, argv,
                             {{"start to title without the waits, against a bare SDL window's first frame",
                               "BM_StartAgainstBareWindow", 1.25}});
}
