// The endless jumper run headless as the player meets it: the house's save stored, the city package
// loaded, the sound manager kept, a seeded run; helpers that hold and release the jump and read the scene.
#pragma once

#include <functional>

#include "tests/game/minigames/city_game_fixture.h"

namespace game::Zintaloop {
class ZLPGameController;
class ZLPPlayer;
}  // namespace game::Zintaloop

namespace game {

class JumperFixture : public CityGameFixture {
 protected:
  // Opens the menu directly and lets it start.
  void OpenMenu();
  // Opens the game scene directly, unpaused when asked, and lets the character land on the first column.
  void OpenGame(bool unpause = true);
  Zintaloop::ZLPGameController& Controller() const;
  Zintaloop::ZLPPlayer& Player() const;
  // The first column ahead of the character.
  engine::GameObject* NextColumn() const;
  // Holds the finger on the play area until the charge reaches `charge`, then lets go.
  void HoldAndRelease(float charge);
  // Charges what the jump to the next column needs and waits for the landing; false when none came.
  bool JumpToNextColumn();
  bool Until(const std::function<bool()>& condition, int frames);
};

}  // namespace game
