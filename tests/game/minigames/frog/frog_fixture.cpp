/*
 * Plays the frog scene by injecting pointer and key states and stepping the runtime, then reads
 * the outcome from the live controller. OpenFrog has to come first, since the lookups start from
 * the controller in the loaded scene. A landing runs from LandOnNextPlatform through the aiming
 * helpers, which poll with Until and then tap, and ends when score and control show that the frog
 * has arrived.
 */
#include "tests/game/minigames/frog/frog_fixture.h"

#include <cmath>
#include <filesystem>

#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/app_focus.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/run_random.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/frog/game_controller.h"
#include "game/minigames/frog/level_manager.h"
#include "game/minigames/frog/player_control.h"

namespace game {

namespace fs = std::filesystem;

// The background flag is static and outlasts the runtime, so a test that stops early must not
// leave it set for the next one.
void FrogFixture::TearDown() {
  engine::AppFocus::SetInBackground(false);
  CityGameFixture::TearDown();
}

void FrogFixture::OpenFrog() {
  // A running game is reused; after runtime.reset() a new one is started and given its sound
  // manager again.
  if (!runtime) {
    Start();
    engine::GameObject& kept = *runtime->Find("Database");
    AddSoundManager(runtime->ActiveScene(), kept).InicializaBocinas();
  }
  runtime->LoadScene(scenes::kMainGameFrog);
  runtime->RunFrames(3);
}

frog::GameController& FrogFixture::Controller() const {
  auto* controller = runtime->FindObjectOfType<frog::GameController>();
  EXPECT_NE(controller, nullptr);
  return *controller;
}

frog::PlayerControl& FrogFixture::Frog() const {
  frog::PlayerControl* frog = Controller().playerControlScript.Get();
  EXPECT_NE(frog, nullptr);
  return *frog;
}

frog::LevelManager& FrogFixture::Level() const {
  return *Controller().levelManager.Get();
}

void FrogFixture::TapScreen(engine::Vector2 at) {
  // Press and release are each followed by a step, so the game sees them in separate frames.
  input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
  runtime->Step();
  input->Inject([at](engine::InputState& state) { state.PointerUp(0, at); });
  runtime->Step();
}

void FrogFixture::TapWorld(engine::Vector3 at) {
  const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(at);
  TapScreen({screen.x, screen.y});
}

bool FrogFixture::Until(const std::function<bool()>& condition, int frames) {
  return runtime->RunUntil(condition, frames);
}

engine::GameObject* FrogFixture::NextPlatform() const {
  frog::LevelManager& level = Level();
  const int count = static_cast<int>(level.platformsList.size());
  // The slot one behind the counter, wrapping round: with three platforms, counter 0 gives (0 + 3
  // - 1) % 3 = 2. Adding count keeps the index from going negative.
  return level.platformsList[(level.counterPlatforms + count - 1) % count].Get();
}

engine::GameObject* FrogFixture::NextFly() const {
  frog::LevelManager& level = Level();
  const int count = static_cast<int>(level.fliesList.size());
  engine::GameObject* holder = level.fliesList[(level.counterFlies + count - 1) % count].Get();
  return holder && holder->transform().childCount() ? &holder->transform().GetChild(0)->gameObject()
                                                    : nullptr;
}

bool FrogFixture::AimAndShoot(int frames) {
  engine::GameObject* target = NextPlatform();
  return target && AimAndShootAt(*target, frames);
}

bool FrogFixture::AimAndShootAt(const engine::GameObject& target, int frames) {
  frog::PlayerControl& frog = Frog();
  // The container first slides in; then the pointer is let turn until it faces the platform.
  Until([&] { return !Level().currentScriptContainer->enabled(); }, 240);
  const bool facing = Until(
      [&] {
        if (!frog.isControlActivated) return false;
        const engine::Vector3 tip = frog.endTongue->position();
        const engine::Vector3 aim = frog.indicatorDirection->position() - tip;
        const engine::Vector3 want = target.transform().position() - tip;
        // Signed angle from aim to want, from their cross and dot products; the opposite direction
        // gives about pi and is refused. For aim (0, 1) and want (0.02, 1) it is about -0.02,
        // within the 0.03 radians allowed.
        const float angle = std::atan2(aim.x * want.y - aim.y * want.x, aim.x * want.x + aim.y * want.y);
        return std::fabs(angle) < 0.03f;
      },
      frames);
  if (!facing) return false;
  TapWorld({0, -4, 0});
  return true;
}

bool FrogFixture::LandOnNextPlatform() {
  frog::GameController& controller = Controller();
  const int before = controller.score;
  if (!AimAndShoot()) return false;
  // Waiting for control as well as the score lets the caller shoot again at once.
  return Until([&] { return controller.score == before + 1 && Frog().isControlActivated; }, 300);
}

void FrogFixture::PressBack() {
  input->Inject([](engine::InputState& state) { state.KeyDown(engine::KeyCode::kEscape); });
  runtime->Step();
  input->Inject([](engine::InputState& state) { state.KeyUp(engine::KeyCode::kEscape); });
  runtime->Step();
}

void FrogFixture::DragCity(float dx) {
  // Starting half of dx before the centre keeps the drag centred: at width 800, a dx of -400 runs
  // from 600 to 200 in ten moves of 40 pixels.
  const engine::Vector2 at{static_cast<float>(engine::Screen::width()) / 2 - dx / 2,
                           static_cast<float>(engine::Screen::height()) * 0.25f};
  input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
  runtime->Step();
  for (int i = 1; i <= 10; ++i) {
    const engine::Vector2 step{at.x + dx * static_cast<float>(i) / 10, at.y};
    input->Inject([step](engine::InputState& state) { state.PointerMove(0, step); });
    runtime->Step();
  }
  const engine::Vector2 end{at.x + dx, at.y};
  input->Inject([end](engine::InputState& state) { state.PointerUp(0, end); });
  runtime->Step();
}

}  // namespace game
