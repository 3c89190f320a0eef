// The endless jumper: a run frame (the columns ahead, the items, the looping backgrounds and the
// character) headless and drawn by the software renderer at 540 x 960, each beside the paused frame of
// the same scene; and ten minutes of scripted play, whose scene must stay as small as it began.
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
#include "engine/physics/physics_2d.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/time/time_state.h"
#include "game/core/locale/current_language.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_random.h"
#include "game/minigames/jumper/jumper_scenes.h"
#include "game/minigames/jumper/zlp_game_controller.h"
#include "game/minigames/jumper/zlp_player.h"
#include "game/registry/game_start.h"

namespace {

using namespace game::Zintaloop;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class JumperRun {
 public:
  explicit JumperRun(std::unique_ptr<engine::RenderBackend> backend)
      : folder_(std::filesystem::temp_directory_path() /
                ("pethouse-jumper-bench-" + std::to_string(::getpid()))) {
    bench::StartOfflineGame(folder_, kWidth, kHeight);
    game::ResetRunRandom(7);
    runtime = std::make_unique<engine::Runtime>();
    game::InstallGame(*runtime, std::move(backend));
    engine::GameObject& kept = runtime->CreateObject("Database");
    kept.AddComponent<game::NextScene>();
    runtime->DontDestroyOnLoad(kept);
    runtime->LoadScene(kGameScene);
    runtime->RunFrames(3);
    controller = runtime->FindObjectOfType<ZLPGameController>();
  }
  ~JumperRun() {
    runtime.reset();
    game::GameServices::Stop();
    std::filesystem::remove_all(folder_);
    engine::Pictures::ClearCache();
  }

  // One frame of play: standing, the jump to the next column is charged as far as it needs and let go;
  // a fall is continued on the last column.
  void PlayFrame() {
    ZLPPlayer* player = Player();
    if (controller->isGameOver) {
      controller->ChangeContinues(1);
      controller->Continue();
    } else if (player && player->isLanded && !player->startJump && !player->isDead) {
      need_ = ChargeToNextColumn(*player);
      if (need_ > 0) controller->StartJump();
    } else if (player && player->startJump && player->jumpPower >= need_) {
      controller->EndJump();
    }
    runtime->Step();
  }
  int Objects() const {
    int count = 0;
    for (engine::GameObject* top : runtime->ActiveScene().rootObjects())
      top->VisitTree(true, [&](const engine::GameObject&) { return ++count, true; });
    return count;
  }
  ZLPPlayer* Player() const {
    engine::GameObject* object = controller->Player();
    return object ? object->GetComponent<ZLPPlayer>() : nullptr;
  }

  std::unique_ptr<engine::Runtime> runtime;
  ZLPGameController* controller = nullptr;

 private:
  float ChargeToNextColumn(const ZLPPlayer& player) const {
    const engine::Vector3 from = player.transform().position();
    const ZLPColumn* next = nullptr;
    for (ZLPColumn* column : runtime->FindObjectsOfType<ZLPColumn>()) {
      const float x = column->transform().position().x;
      if (x > from.x + 1 && (!next || x < next->transform().position().x)) next = column;
    }
    if (!next) return 0;
    const engine::Vector3 to = next->transform().position();
    const float g = -engine::Physics2D::gravity().y * 2, t = (to.x - from.x) / player.moveSpeed;
    return ((to.y + 6.05f) - from.y + g * t * t / 2) / t;
  }

  std::filesystem::path folder_;
  float need_ = 0;
};

std::unique_ptr<engine::RenderBackend> Backend(bool drawn) {
  if (!drawn) return std::make_unique<engine::HeadlessBackend>();
  return engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
}

// Arguments: drawn (0 headless, 1 software at 540 x 960), run (0 the paused scene, 1 a run).
void BM_JumperFrame(benchmark::State& state) {
  const bool drawn = state.range(0) == 1, run = state.range(1) == 1;
  auto backend = Backend(drawn);
  if (!backend) return state.SkipWithError("no software renderer");
  JumperRun jumper(std::move(backend));
  if (!jumper.controller) return state.SkipWithError("the jumper scene did not start");
  if (run) jumper.controller->Unpause();
  for (int i = 0; i < 120; ++i) run ? jumper.PlayFrame() : jumper.runtime->Step();
  state.SetLabel(run ? "a run: columns, items, backgrounds and the character"
                     : "the paused scene (baseline)");
  for (auto _ : state) run ? jumper.PlayFrame() : jumper.runtime->Step();
}
BENCHMARK(BM_JumperFrame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// Ten minutes of play at 60 frames a second; "ratio" is the objects at the end over those at the start.
void BM_TenMinutesOfJumping(benchmark::State& state) {
  for (auto _ : state) {
    JumperRun jumper(Backend(false));
    if (!jumper.controller) return state.SkipWithError("the jumper scene did not start");
    jumper.controller->Unpause();
    for (int i = 0; i < 300; ++i) jumper.PlayFrame();
    const int start = jumper.Objects();
    for (int i = 0; i < 10 * 60 * 60; ++i) jumper.PlayFrame();
    state.counters["objectsAtStart"] = start;
    state.counters["objectsAtEnd"] = jumper.Objects();
    state.counters["ratio"] = static_cast<double>(jumper.Objects()) / start;
    state.counters["landings"] = jumper.controller->currentDistance;
  }
}
BENCHMARK(BM_TenMinutesOfJumping)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithGoals(argc, argv,
                             {{"ten minutes of jumping, objects at the end over the start",
                               "BM_TenMinutesOfJumping/iterations:1", 1.05}});
}
