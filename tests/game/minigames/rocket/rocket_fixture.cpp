#include "tests/game/minigames/rocket/rocket_fixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/screen.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/run_random.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/rocket/rocket_manager.h"
#include "game/minigames/rocket/rocket_ship.h"
#include "game/minigames/template_loading.h"

namespace game {

namespace fs = std::filesystem;

void RocketFixture::OpenRocket() {
  if (!runtime) {
    Start();
    engine::GameObject& kept = *runtime->Find("Database");
    AddSoundManager(runtime->ActiveScene(), kept).InicializaBocinas();
  }
  runtime->LoadScene(scenes::kRocketSpaceGame);
  runtime->RunFrames(3);
  holding_ = engine::Input::GetMouseButton(0);
}

rocket::Manager& RocketFixture::Manager() const {
  rocket::Manager* manager = rocket::Manager::Find();
  EXPECT_NE(manager, nullptr);
  return *manager;
}

rocket::Player* RocketFixture::Ship() const {
  engine::GameObject* ship = runtime->FindWithTag("Player");
  return ship ? ship->GetComponent<rocket::Player>() : nullptr;
}

void RocketFixture::StartPlaying() {
  Tap("ButtonStart");
  runtime->RunFrames(2);
}

void RocketFixture::Hold(bool held) {
  if (held == holding_) return;
  holding_ = held;
  // The middle of the screen, a little low: no button lies there while playing.
  const engine::Vector2 at{static_cast<float>(engine::Screen::width()) / 2,
                           static_cast<float>(engine::Screen::height()) * 0.4f};
  input->Inject([at, held](engine::InputState& state) {
    if (held)
      state.PointerDown(0, at);
    else
      state.PointerUp(0, at);
  });
}

void RocketFixture::FlyTowards(float targetY) {
  rocket::Player* ship = Ship();
  if (ship) Hold(ship->transform().position().y < targetY);
  runtime->Step();
}

void RocketFixture::Pilot(bool chaseCoins) {
  rocket::Player* ship = Ship();
  if (!ship) {
    runtime->Step();
    return;
  }
  const engine::Vector3 at = ship->transform().position();
  float target = 0.3f, gap = 0.3f, nearest = std::numeric_limits<float>::max();
  // The next gap the ship has not yet passed: the middle of its passage.
  for (engine::GameObject* passage : runtime->FindGameObjectsWithTag("Passage")) {
    const engine::Vector3 p = passage->transform().position();
    if (p.x < at.x - 0.8f || p.x - at.x >= nearest) continue;
    nearest = p.x - at.x;
    target = gap = p.y;
  }
  // An enemy ahead is shot at where it will be when the rocket gets there (the press lifts the ship a
  // little, so only while it may rise); one close by is passed on the gap's far side.
  ++sinceShot_;
  for (engine::GameObject* enemy : runtime->FindGameObjectsWithTag("Enemy")) {
    const engine::Vector3 e = enemy->transform().position();
    const float ahead = e.x - at.x;
    if (ahead < -0.7f || ahead > 8) continue;
    const auto* body = enemy->transform().parent()->gameObject().GetComponent<engine::Rigidbody2D>();
    const float there = e.y + (body ? body->velocity().y : 0) * ahead / 20;
    if (ahead > 0.5f && std::fabs(there - at.y) < 0.3f && at.y < target + 0.3f && sinceShot_ > 6) {
      sinceShot_ = 0;
      Hold(false);
      Tap("ButtonFire");
      return;
    }
    if (ahead < 2.2f && std::fabs(e.y - target) < 1.0f) target = e.y > gap ? gap - 0.9f : gap + 0.9f;
  }
  // Well inside the gap: it is 3 high, and a press carries the ship on a little.
  if (nearest < 4) target = std::clamp(target, gap - 0.8f, gap + 0.8f);
  // A coin ahead near the gap's height.
  if (chaseCoins)
    for (engine::GameObject* coin : runtime->FindGameObjectsWithTag("Coin")) {
      const engine::Vector3 c = coin->transform().position();
      const bool ahead = c.x > at.x - 0.2f && c.x - at.x < 3.5f;
      if (ahead && std::fabs(c.y - target) < 1.0f) {
        target = c.y;
        break;
      }
    }
  FlyTowards(target);
}

void RocketFixture::PressBack() {
  input->Inject([](engine::InputState& state) { state.KeyDown(engine::KeyCode::kEscape); });
  runtime->Step();
  input->Inject([](engine::InputState& state) { state.KeyUp(engine::KeyCode::kEscape); });
  runtime->Step();
}

bool RocketFixture::Until(const std::function<bool()>& condition, int frames) {
  return runtime->RunUntil(condition, frames);
}

engine::GameObject& RocketFixture::Place(std::string_view templateName, engine::Vector3 at) {
  templates_.push_back(LoadMinigameTemplate(templateName));
  EXPECT_NE(templates_.back(), nullptr) << templateName;
  return runtime->Instantiate(templates_.back()->root(), at, engine::Quaternion{});
}

int RocketFixture::SceneObjects() const {
  int objects = 0;
  for (engine::GameObject* top : runtime->ActiveScene().rootObjects())
    top->VisitTree(true, [&](const engine::GameObject&) { return ++objects, true; });
  return objects;
}

}  // namespace game
