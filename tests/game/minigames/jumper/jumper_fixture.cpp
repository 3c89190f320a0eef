/*
 * Puts the jumper into a known state and plays it with real touches, so tests can reach a landing
 * without setting it up by hand. Opening a scene starts the runtime only when there is none, then
 * loads the scene and gives it three frames to settle. The helpers look the controller and
 * character up again on each call, so they follow a scene change. A jump goes from finding the
 * column ahead, through working out the charge, to holding the finger and waiting for the
 * character to become that column's child.
 */
#include "tests/game/minigames/jumper/jumper_fixture.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/screen.h"
#include "game/core/state/run_random.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/jumper/jumper_scenes.h"
#include "game/minigames/jumper/zlp_game_controller.h"
#include "game/minigames/jumper/zlp_player.h"

namespace game {

namespace fs = std::filesystem;
using namespace Zintaloop;

void JumperFixture::OpenMenu() {
  if (!runtime) Start();
  runtime->LoadScene(kStartMenu);
  runtime->RunFrames(3);
}

void JumperFixture::OpenGame(bool unpause) {
  if (!runtime) Start();
  runtime->LoadScene(kGameScene);
  runtime->RunFrames(3);
  if (!unpause) return;
  Tap("ButtonResume");
  Until([&] { return Player().isLanded; }, 240);
}

ZLPGameController& JumperFixture::Controller() const {
  auto* controller = runtime->FindObjectOfType<ZLPGameController>();
  EXPECT_NE(controller, nullptr);
  return *controller;
}

ZLPPlayer& JumperFixture::Player() const {
  engine::GameObject* object = Controller().Player();
  EXPECT_NE(object, nullptr);
  return *object->GetComponent<ZLPPlayer>();
}

engine::GameObject* JumperFixture::NextColumn() const {
  const float x = Player().transform().position().x;
  engine::GameObject* next = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (ZLPColumn* column : runtime->FindObjectsOfType<ZLPColumn>()) {
    const float at = column->transform().position().x;
    // The extra unit leaves out the column the character stands on; the result stays null when
    // nothing lies further ahead.
    if (at > x + 1 && at < nearest) nearest = at, next = &column->gameObject();
  }
  return next;
}

void JumperFixture::HoldAndRelease(float charge) {
  const engine::Vector2 at{static_cast<float>(engine::Screen::width()) / 2,
                           static_cast<float>(engine::Screen::height()) * 0.4f};
  input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
  runtime->Step();
  // Charge grows frame by frame, so a quarter unit short is close enough; a jump that has already
  // let go by itself also ends the wait.
  Until([&] { return Player().jumpPower >= charge - 0.25f || !Player().startJump; }, 120);
  input->Inject([at](engine::InputState& state) { state.PointerUp(0, at); });
  runtime->Step();
}

bool JumperFixture::JumpToNextColumn() {
  engine::GameObject* target = NextColumn();
  if (!target) return false;
  const engine::Vector3 from = Player().transform().position(), to = target->transform().position();
  // Over the gap at the forward speed, to come down on the top (six units above the column's foot).
  const float g = -engine::Physics2D::gravity().y * 2, t = (to.x - from.x) / Player().moveSpeed;
  // Solves rise = charge * t - g * t * t / 2 for the charge. A gap of 4 at speed 4 gives t = 1, so
  // between level tops the charge is g / 2.
  const float charge = ((to.y + 6.05f) - from.y + g * t * t / 2) / t;
  HoldAndRelease(charge);
  return Until([&] { return Player().isLanded && Player().transform().parent() == &target->transform(); },
               300);
}

bool JumperFixture::Until(const std::function<bool()>& condition, int frames) {
  return runtime->RunUntil(condition, frames);
}

}  // namespace game
