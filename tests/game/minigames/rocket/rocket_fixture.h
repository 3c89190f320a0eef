// The rocket runner run headless as the player meets it: the house's save stored, the city package
// loaded, the sound manager kept, a seeded run; helpers that hold the finger, steer the ship through the
// rocks and towards coins, and read the scene.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "tests/game/minigames/city_game_fixture.h"

namespace engine {
class ObjectTemplate;
}

namespace game::rocket {
class Manager;
class Player;
}  // namespace game::rocket

namespace game {

class RocketFixture : public CityGameFixture {
 protected:
  // Opens "RocketSpaceGame" directly and lets it start.
  void OpenRocket();
  rocket::Manager& Manager() const;
  // The live ship; none before the first frame of play and after its destruction.
  rocket::Player* Ship() const;
  // Taps the start button and lets the ship be made.
  void StartPlaying();

  // The primary finger down or up at a point low on the screen, away from the buttons.
  void Hold(bool held);
  bool holding() const { return holding_; }
  // One frame of a player who holds the finger while the ship is below `targetY`.
  void FlyTowards(float targetY);
  // One frame of a player who aims for the next passage, or for a coin ahead when one is near.
  void Pilot(bool chaseCoins);
  void PressBack();
  // Steps until the predicate holds, at most `frames`.
  bool Until(const std::function<bool()>& condition, int frames);
  // A copy of a game template ("Rocket/Templates/Coin") at a point, waking as the spawner's do.
  engine::GameObject& Place(std::string_view templateName, engine::Vector3 at);
  // Objects of the active scene, hidden ones too.
  int SceneObjects() const;

 private:
  bool holding_ = false;
  int sinceShot_ = 0;
  std::vector<std::shared_ptr<const engine::ObjectTemplate>> templates_;  // as the scene keeps its own
};

}  // namespace game
