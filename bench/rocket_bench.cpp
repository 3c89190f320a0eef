// The rocket runner: a run frame with a full screen of rocks, enemies, pick-ups, rockets and the three
// layers, headless and drawn by the software renderer at 540 x 960, each beside the start panel's frame
// of the same scene; and ten minutes of scripted flight (the ship steered through the gaps, firing),
// whose scene must hold no more objects in its last minute than in its second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "bench/game_files.h"
#include "bench/goal_lines.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/platform/settings.h"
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
#include "game/minigames/rocket/rocket_manager.h"
#include "game/minigames/rocket/rocket_ship.h"
#include "game/minigames/rocket/rocket_world.h"
#include "game/minigames/template_loading.h"
#include "game/registry/game_start.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class RocketRun {
 public:
  explicit RocketRun(std::unique_ptr<engine::RenderBackend> backend)
      : folder_(std::filesystem::temp_directory_path() /
                ("pethouse-rocket-bench-" + std::to_string(::getpid()))) {
    bench::StartOfflineGame(folder_, kWidth, kHeight);
    game::ResetRunRandom(7);
    runtime = std::make_unique<engine::Runtime>();
    game::InstallGame(*runtime, std::move(backend));
    engine::GameObject& kept = runtime->CreateObject("Database");
    kept.AddComponent<game::NextScene>();
    runtime->DontDestroyOnLoad(kept);
    runtime->LoadScene(game::scenes::kRocketSpaceGame);
    runtime->RunFrames(3);
    manager = game::rocket::Manager::Find();
    input = runtime->GetSystem<engine::InputSystem>();
  }
  ~RocketRun() {
    runtime.reset();
    game::GameServices::Stop();
    std::filesystem::remove_all(folder_);
    engine::Pictures::ClearCache();
  }

  // Starts the run with a ship that no hazard can end, so the world keeps coming.
  void Play() {
    manager->StartGame();
    runtime->RunFrames(2);
    if (game::rocket::Player* ship = Ship()) ship->IgnoreDead = true;
  }
  game::rocket::Player* Ship() const {
    engine::GameObject* ship = runtime->FindWithTag("Player");
    return ship ? ship->GetComponent<game::rocket::Player>() : nullptr;
  }
  // One frame of flight: the finger held while the ship is below the next gap, a rocket now and then.
  void FlyFrame() {
    if (game::rocket::Player* ship = Ship()) {
      const engine::Vector3 at = ship->transform().position();
      float target = 0.3f, nearest = std::numeric_limits<float>::max();
      for (engine::GameObject* passage : runtime->FindGameObjectsWithTag("Passage")) {
        const engine::Vector3 p = passage->transform().position();
        if (p.x < at.x - 0.8f || p.x - at.x >= nearest) continue;
        nearest = p.x - at.x;
        target = p.y;
      }
      Hold(at.y < target);
      if (++frame_ % 45 == 0) manager->Shot();
    }
    runtime->Step();
  }
  // Rocks, enemies and pick-ups across the screen, as a busy moment brings them.
  void FillScreen() {
    for (const char* name : {"Rock", "Enemy", "Coin", "Healt", "PowerUp"})
      templates_.push_back(game::LoadMinigameTemplate(std::string("Rocket/Templates/") + name));
    for (int i = 0; i < 3; ++i) runtime->Instantiate(templates_[0]->root(), {-2.0f + 3 * i, 0, 0}, {});
    for (int i = 0; i < 3; ++i) runtime->Instantiate(templates_[1]->root(), {-0.5f + 3 * i, 0, 0}, {});
    for (int i = 0; i < 9; ++i)
      runtime->Instantiate(templates_[2 + i % 3]->root(), {-2.5f + 0.7f * i, -2.0f + 0.5f * i, 0}, {});
  }
  int Objects() const {
    int count = 0;
    for (engine::GameObject* top : runtime->ActiveScene().rootObjects())
      top->VisitTree(true, [&](const engine::GameObject&) { return ++count, true; });
    return count;
  }

  std::unique_ptr<engine::Runtime> runtime;
  game::rocket::Manager* manager = nullptr;
  engine::InputSystem* input = nullptr;

 private:
  void Hold(bool held) {
    if (held == held_ || !input) return;
    held_ = held;
    const engine::Vector2 at{kWidth / 2.0f, kHeight * 0.4f};
    input->Inject([at, held](engine::InputState& state) {
      if (held)
        state.PointerDown(0, at);
      else
        state.PointerUp(0, at);
    });
  }
  std::filesystem::path folder_;
  std::vector<std::shared_ptr<const engine::ObjectTemplate>> templates_;
  bool held_ = false;
  int frame_ = 0;
};

std::unique_ptr<engine::RenderBackend> Backend(bool drawn) {
  if (!drawn) return std::make_unique<engine::HeadlessBackend>();
  return engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
}

// Arguments: drawn (0 headless, 1 software at 540 x 960), run (0 the start panel, 1 a full run).
void BM_RocketFrame(benchmark::State& state) {
  const bool drawn = state.range(0) == 1, run = state.range(1) == 1;
  auto backend = Backend(drawn);
  if (!backend) return state.SkipWithError("no software renderer");
  RocketRun rocket(std::move(backend));
  if (!rocket.manager || !rocket.input) return state.SkipWithError("the rocket scene did not start");
  if (run) {
    rocket.Play();
    rocket.FillScreen();
  }
  for (int i = 0; i < 30; ++i) run ? rocket.FlyFrame() : rocket.runtime->Step();
  state.SetLabel(run ? "a run: rocks, enemies, pick-ups, rockets, layers" : "the start panel (baseline)");
  for (auto _ : state) run ? rocket.FlyFrame() : rocket.runtime->Step();
  state.counters["objects"] = rocket.Objects();
}
BENCHMARK(BM_RocketFrame)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// Ten minutes of flight at 60 frames a second; "ratio" is the most objects seen in the last minute over
// the most seen in the second (once the pick-ups come).
void BM_TenMinutesOfFlight(benchmark::State& state) {
  for (auto _ : state) {
    RocketRun rocket(Backend(false));
    if (!rocket.manager || !rocket.input) return state.SkipWithError("the rocket scene did not start");
    rocket.Play();
    int second = 0, last = 0;
    for (int minute = 0; minute < 10; ++minute)
      for (int i = 0; i < 60 * 60; ++i) {
        rocket.FlyFrame();
        if (minute == 1) second = std::max(second, rocket.Objects());
        if (minute == 9) last = std::max(last, rocket.Objects());
      }
    state.counters["objectsSecondMinute"] = second;
    state.counters["objectsLastMinute"] = last;
    state.counters["ratio"] = static_cast<double>(last) / second;
    state.counters["score"] = rocket.manager->score;
    state.counters["shipLost"] = rocket.Ship() ? 0 : 1;
  }
}
BENCHMARK(BM_TenMinutesOfFlight)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithGoals(argc, argv,
                             {{"ten minutes of flight, most objects in the last minute over the second",
                               "BM_TenMinutesOfFlight/iterations:1", 1.2}});
}
