// The frog tongue game: a run frame (the pools of platforms and flies, the drifting elements, the frog
// and its tongue) headless and drawn by the software renderer at 540 x 960, each beside the main menu's
// frame of the same scene; and ten minutes of scripted play, which must leave the scene with as many
// objects as it began with.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "bench/game_files.h"
#include "bench/goal_lines.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_random.h"
#include "game/minigames/frog/game_controller.h"
#include "game/minigames/frog/level_manager.h"
#include "game/minigames/frog/player_control.h"
#include "game/registry/game_start.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class FrogRun {
 public:
  explicit FrogRun(std::unique_ptr<engine::RenderBackend> backend)
      : folder_(std::filesystem::temp_directory_path() /
                ("pethouse-frog-bench-" + std::to_string(::getpid()))) {
    bench::StartOfflineGame(folder_, kWidth, kHeight);
    game::ResetRunRandom(7);
    runtime = std::make_unique<engine::Runtime>();
    game::InstallGame(*runtime, std::move(backend));
    engine::GameObject& kept = runtime->CreateObject("Database");
    kept.AddComponent<game::NextScene>();
    runtime->DontDestroyOnLoad(kept);
    runtime->LoadScene(game::scenes::kMainGameFrog);
    runtime->RunFrames(3);
    controller = runtime->FindObjectOfType<game::frog::GameController>();
  }
  ~FrogRun() {
    runtime.reset();
    game::GameServices::Stop();
    std::filesystem::remove_all(folder_);
    engine::Pictures::ClearCache();
  }

  // One frame of play: the tongue goes when the pointer faces the next platform; a lost run starts again.
  void PlayFrame() {
    game::frog::PlayerControl* frog = controller->playerControlScript.Get();
    game::frog::LevelManager& level = *controller->levelManager.Get();
    if (controller->uiGame.menuGameOver->activeSelf() && !restarting_) {
      controller->RestartGame();
      restarting_ = true;
    }
    if (controller->uiGame.menuGame->activeSelf()) restarting_ = false;
    if (frog && frog->isControlActivated && !level.currentScriptContainer->enabled()) {
      const int n = static_cast<int>(level.platformsList.size());
      engine::GameObject* next = level.platformsList[(level.counterPlatforms + n - 1) % n].Get();
      const engine::Vector3 tip = frog->endTongue->position();
      const engine::Vector3 aim = frog->indicatorDirection->position() - tip;
      const engine::Vector3 want = next->transform().position() - tip;
      if (std::fabs(std::atan2(aim.x * want.y - aim.y * want.x, aim.x * want.x + aim.y * want.y)) < 0.03f) {
        const engine::Vector3 low = engine::Camera::main()->WorldToScreenPoint({0, -4, 0});
        frog->LaunchTongue({low.x, low.y});
      }
    }
    runtime->Step();
  }
  // Every object of the scene, hidden ones too.
  int Objects() const {
    int count = 0;
    for (engine::GameObject* top : runtime->ActiveScene().rootObjects())
      top->VisitTree(true, [&](const engine::GameObject&) { return ++count, true; });
    return count;
  }

  std::unique_ptr<engine::Runtime> runtime;
  game::frog::GameController* controller = nullptr;

 private:
  std::filesystem::path folder_;
  bool restarting_ = false;
};

std::unique_ptr<engine::RenderBackend> Backend(bool drawn) {
  if (!drawn) return std::make_unique<engine::HeadlessBackend>();
  return engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
}

// Arguments: drawn (0 headless, 1 software at 540 x 960), run (0 the main menu, 1 a run).
void BM_FrogFrame(benchmark::State& state) {
  const bool drawn = state.range(0) == 1, run = state.range(1) == 1;
  auto backend = Backend(drawn);
  if (!backend) return state.SkipWithError("no software renderer");
  FrogRun frog(std::move(backend));
  if (!frog.controller) return state.SkipWithError("the frog scene did not start");
  if (run) frog.controller->StartGame();
  for (int i = 0; i < 120; ++i) run ? frog.PlayFrame() : frog.runtime->Step();
  state.SetLabel(run ? "a run: pools, drifting elements, frog and tongue" : "the main menu (baseline)");
  for (auto _ : state) run ? frog.PlayFrame() : frog.runtime->Step();
}
BENCHMARK(BM_FrogFrame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// Ten minutes of play at 60 frames a second; the counter "ratio" is the objects at the end over those
// at the start.
void BM_TenMinutesOfPlay(benchmark::State& state) {
  for (auto _ : state) {
    FrogRun frog(Backend(false));
    if (!frog.controller) return state.SkipWithError("the frog scene did not start");
    frog.controller->StartGame();
    for (int i = 0; i < 120; ++i) frog.PlayFrame();
    const int start = frog.Objects();
    for (int i = 0; i < 10 * 60 * 60; ++i) frog.PlayFrame();
    state.counters["objectsAtStart"] = start;
    state.counters["objectsAtEnd"] = frog.Objects();
    state.counters["ratio"] = static_cast<double>(frog.Objects()) / start;
    state.counters["score"] = frog.controller->score;
  }
}
BENCHMARK(BM_TenMinutesOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithGoals(
      argc, argv,
      {{"ten minutes of play, objects at the end over the start", "BM_TenMinutesOfPlay/iterations:1", 1.0}});
}
