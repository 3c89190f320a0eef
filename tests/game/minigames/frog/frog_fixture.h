// The frog tongue game run headless as the player meets it: the house's save stored, the city package
// loaded, the sound manager kept, a seeded run; helpers that tap, aim the tongue and read the scene.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/math.h"
#include "tests/game/minigames/city_game_fixture.h"

namespace game::frog {
class GameController;
class LevelManager;
class PlayerControl;
}  // namespace game::frog

namespace game {

class FrogFixture : public CityGameFixture {
 protected:
  void TearDown() override;

  // Opens "MainGameFrog" directly and lets it start.
  void OpenFrog();
  frog::GameController& Controller() const;
  frog::PlayerControl& Frog() const;
  frog::LevelManager& Level() const;

  // A finger down and up at a screen point (pixels, y from the bottom).
  void TapScreen(engine::Vector2 at);
  void TapWorld(engine::Vector3 at);
  // Waits for the pointer to face the next platform and taps low on the screen; false when no tap
  // could be timed within `frames`.
  bool AimAndShoot(int frames = 600);
  // The same at any object, from the frog's tip.
  bool AimAndShootAt(const engine::GameObject& target, int frames = 600);
  // The fly hanging under the next platform.
  engine::GameObject* NextFly() const;
  // Shoots at the next platform and waits for the landing; false when the frog did not land.
  bool LandOnNextPlatform();
  void PressBack();
  // Drags across the city map by dx screen pixels, as a finger pans it.
  void DragCity(float dx);
  // Steps until the predicate holds, at most `frames`.
  bool Until(const std::function<bool()>& condition, int frames);
  // The next platform of the pool, the one the frog aims at.
  engine::GameObject* NextPlatform() const;
};

}  // namespace game
