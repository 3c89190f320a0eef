// The longest frame (the game thread's time) of every scene on the whole-game road (title, creator, main
// room, garden, city map, minigame lobby, balloon popper, two shop floors), headless and drawn by the
// software renderer at 540 x 960. Each scene is reached as a fresh install reaches it: the set-up scene
// downloads the packages from the reference server on loopback, then the scene opens on a player's save. The
// ratio is the worst scene's longest frame against its frame budget (headless 4 ms, drawn 8 ms); the goals
// are printed at the end one line each, with the worst scene named. The run is repeatable as the app's
// `--seed` and `--clock` make it: one seed, and a device clock fixed after dusk, so the garden and the city
// draw their night whatever the hour of the machine (night is the dearer look: the garden's shade over all).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "app/app_options.h"
#include "app/game_time_clock.h"
#include "bench/game_files.h"
#include "bench/goal_lines.h"
#include "engine/anim/particle_runner.h"
#include "engine/core/runtime.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_random.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/registry/game_start.h"
#include "server/lib/pethouse_server.h"
#include "server/lib/settings_options.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kSettleFrames = 90, kMeasuredFrames = 240;
constexpr double kHeadlessBudgetMs = 4, kDrawnBudgetMs = 8;
constexpr std::uint64_t kSeed = 7;
constexpr const char* kNightClock = "2024-03-05T21:07:09Z";

const std::vector<std::string> kScenes = {"MainTitle",       "PetCreator",   "Room1",
                                          "Room10",          "City",         "MinigamesRoom",
                                          "BalloonMinigame", "Furniture3rd", "Garden"};

// The reference server on a free loopback port serving the built content.
class Server {
 public:
  explicit Server(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "server");
    server::ServerOptions options;
    options.dataDir = root / "server";
    options.port = 0;
    options.storageDir = std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" / "Android33";
    options.mascotSave = std::filesystem::path(PETHOUSE_BINARY_DIR) / "server" / "mascot_save.json";
    server::ApplySettings(engine::Settings::FromJson(bench::SourceText("config/settings.json")), options);
    server_ = std::make_unique<server::PetHouseServer>(options);
    url_ = "http://127.0.0.1:" + std::to_string(server_->Bind());
    thread_ = std::thread([this] { server_->Run(); });
  }
  ~Server() {
    server_->Stop();
    thread_.join();
  }
  const std::string& url() const { return url_; }

 private:
  std::unique_ptr<server::PetHouseServer> server_;
  std::thread thread_;
  std::string url_;
};

// A fresh install started through the set-up scene until the title, with a player's save on the device.
class RoadRun {
 public:
  RoadRun(const std::filesystem::path& root, const std::string& url, bool drawn) : root_(root) {
    auto settings = bench::OfflineSettings();
    settings["webServer"] = url;
    settings["storageEndpoint"] = url + "/storage";
    settings["networkTimePage"] = url + "/time";
    std::filesystem::remove_all(root / "app");
    game::StartServices(engine::Settings::FromJson(settings.dump()), root / "app");
    game::ResetRunState();
    game::CurrentLanguage::ArchivoTarget() = bench::SourceText("content/lang/lang.xml");
    game::CurrentLanguage::Change("English");
    engine::assets::Resources::SetSearchFolder(bench::ResourcesFolder());
    engine::Screen::SetSize(kWidth, kHeight);
    runtime = std::make_unique<engine::Runtime>();
    std::unique_ptr<engine::RenderBackend> backend;
    if (drawn) backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    game::InstallGame(*runtime, std::move(backend));
    MakeRepeatable(*runtime);
    runtime->LoadScene(std::string(game::scenes::kEscenaCero));
    for (int i = 0; i < 60 * 60 && runtime->ActiveScene().name() != "MainTitle"; ++i) Step();
    started_ = runtime->ActiveScene().name() == "MainTitle";
    StoreSave();
  }
  ~RoadRun() {
    runtime.reset();
    game::StopServices();
    engine::assets::Resources::Reset();
    engine::Pictures::ClearCache();
  }
  bool started() const { return started_; }
  // The measured frame that took longest in the last scene, counted from the first measured one, and the
  // median of its measured frames.
  int longestAt() const { return longestAt_; }
  double medianMs() const { return medianMs_; }

  // A frame, its requests answered before the next one as a headless run of the app does.
  void Step() {
    runtime->Step();
    if (game::GameServices::Started()) game::GameServices::Http().AwaitReplies(std::chrono::seconds(10));
  }
  // The scene opened and settled; then the longest of its frames, in milliseconds. With
  // PETHOUSE_BENCH_TRACE=MS each measured frame longer than MS is printed with the monotonic clock at its
  // end, to be found in a profile taken with `perf record -k CLOCK_MONOTONIC`.
  double LongestFrame(const std::string& scene) {
    runtime->LoadScene(scene);
    for (int i = 0; i < kSettleFrames; ++i) Step();
    const char* trace = std::getenv("PETHOUSE_BENCH_TRACE");
    const double traceMs = trace ? std::atof(trace) : -1;
    std::vector<double> frames;
    for (int i = 0; i < kMeasuredFrames; ++i) {
      const double start = ThreadMs();
      runtime->Step();
      frames.push_back(ThreadMs() - start);
      if (traceMs >= 0 && frames.back() > traceMs) Trace(scene, i, frames.back());
      if (game::GameServices::Started()) game::GameServices::Http().AwaitReplies(std::chrono::seconds(10));
    }
    const auto longest = std::max_element(frames.begin(), frames.end());
    longestAt_ = static_cast<int>(longest - frames.begin());
    const double top = *longest;
    std::nth_element(frames.begin(), frames.begin() + kMeasuredFrames / 2, frames.end());
    medianMs_ = frames[kMeasuredFrames / 2];
    return top;
  }

  std::unique_ptr<engine::Runtime> runtime;

 private:
  // The game thread's own time: a frame the machine's other work preempted counts only what it ran.
  static double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }
  static void Trace(const std::string& scene, int frame, double ms) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "trace %s frame %d: %.3f ms, ending at %lld.%09ld\n", scene.c_str(), frame, ms,
                 static_cast<long long>(now.tv_sec), now.tv_nsec);
  }
  // Drawn as the app draws them with --seed and --clock: the seed first, then the particles' stream from it.
  static void MakeRepeatable(engine::Runtime& runtime) {
    game::ResetRunRandom(kSeed);
    engine::ParticleRunner::Install(runtime).SeedParticles(game::RunRandom().Bits());
    if (const std::optional<app::ClockStart> start = app::ParseClockStart(kNightClock))
      runtime.AddSystem<app::GameTimeClock>(runtime, *start);
  }
  // A player past the tour with a few things in the house.
  static void StoreSave() {
    game::SAVEDATA save;
    save.username = "bench";
    save.PetName = "Nube";
    save.Color = 8;
    save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
    save.Coins = 1000;
    save.tutorialHecho = true;
    save.Room(1)->Items = {29, 30, 139};
    save.Room(1)->Positions = {{-1.5f, 0.5f}, {1.25f, 1.75f}, {2.0f, -1.0f}};
    save.misItems = {32000, 142};
    save.miCantidadItems = {1, 2};
    save.miComida = {300};
    save.miCantidadComida = {3};
    game::GameServices::Prefs().SetString(
        game::kSaveDataKey, game::EncryptToHexText(game::WriteSaveJson(save), game::GameSettings::DataKey()));
  }

  std::filesystem::path root_;
  bool started_ = false;
  int longestAt_ = 0;
  double medianMs_ = 0;
};

// The worst scene of each kind of run, for the closing lines.
std::map<bool, std::pair<std::string, double>>& Worst() {
  static std::map<bool, std::pair<std::string, double>> worst;
  return worst;
}

void BM_RoadSceneFrames(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("pethouse-road-bench-" + std::to_string(::getpid()));
  for (auto _ : state) {
    const Server server(root);
    RoadRun run(root, server.url(), drawn);
    if (!run.started()) {
      state.SkipWithError("the set-up never reached the title");
      break;
    }
    double longest = 0;
    for (const std::string& scene : kScenes) {
      const double frame = run.LongestFrame(scene);
      state.counters[scene + "_ms"] = frame;
      std::printf("%s %s: longest frame %.3f ms (frame %d after the settling), median %.3f ms\n",
                  drawn ? "drawn" : "headless", scene.c_str(), frame, run.longestAt(), run.medianMs());
      if (frame > longest) {
        longest = frame;
        Worst()[drawn] = {scene, frame};
      }
    }
    state.counters["worst_ms"] = longest;
    state.counters["ratio"] = longest / (drawn ? kDrawnBudgetMs : kHeadlessBudgetMs);
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_RoadSceneFrames)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& [drawn, worst] : Worst())
    std::printf("worst scene %s: %s, %.3f ms\n", drawn ? "drawn" : "headless", worst.first.c_str(),
                worst.second);
  reporter.PrintGoals({{"longest road frame headless against 4 ms", "BM_RoadSceneFrames/0", 1.0},
                       {"longest road frame drawn at 540 x 960 against 8 ms", "BM_RoadSceneFrames/1", 1.0}});
  benchmark::Shutdown();
  return 0;
}
