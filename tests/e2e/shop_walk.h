// A player's walk through the shops against the reference server: a stored save to log in with, the way
// from the house through the city to a floor, pans and taps on the floor, and drags in the house.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "game/core/state/save_data.h"
#include "tests/e2e/title_driver.h"

namespace engine {
class Camera;
class Runtime;
}  // namespace engine

namespace e2e {

class ShopWalk : public ::testing::Test {
 protected:
  explicit ShopWalk(const std::string& label, server::Clock serverClock = server::SystemSeconds)
      : driver_(label, std::move(serverClock)) {}
  // On the app data folder `appData` against a server another process runs.
  ShopWalk(const ServerElsewhere& server, std::filesystem::path appData)
      : driver_(server, std::move(appData)) {}

  // A fresh install; the server's account `owner` with a stored save of a pet with these balances,
  // past its tutorial; logged in, standing in the first room with the tip closed.
  void LogInToTheHouse(const std::string& owner, int coins, int starCoins = 0);
  // The same with a save of the test's own; its name, look and finished tutorial are set here.
  void LogInToTheHouse(const std::string& owner, game::SAVEDATA save);
  // From the house through the city to the building's floor.
  void WalkToFloor(std::string_view building, const std::string& floor);
  // From a floor by the lift to another floor of the building, `settle` seconds after it opens.
  void LiftToFloor(const std::string& button, const std::string& floor, float settle = 0.3f);
  // From a floor by its city button, then home to the first room.
  void WalkHome();

  engine::Runtime& Runtime();
  engine::Camera& Camera();
  // The named object where it shows (none when it is hidden or missing), and the text of its label.
  engine::GameObject* Shown(std::string_view name);
  std::string Text(std::string_view name);
  // Holds a pan button while `far` says which way the target still lies (0 when it is on screen).
  void PanWhile(const std::function<int()>& far);
  // Taps the named element wherever it shows, on any canvas.
  void TapShown(std::string_view name);
  engine::GameObject* FloorItem(int id);
  // Pans to the item and taps it where it stands.
  void TapItem(int id);
  // A finger pressed at the first point, moved through the others and lifted at the last.
  void Drag(std::initializer_list<engine::Vector2> points);
  engine::Vector2 ScreenOfElement(engine::GameObject& element);
  engine::Vector2 ScreenOfWorld(engine::Vector3 world);
  static game::SAVEDATA StoredSave();
  // On the city map: pans until the building's button is near the middle, then taps it.
  void TapBuilding(std::string_view operation);

  // A gift as the player sends it from the house: the pantry opened and the food's slot dragged along the
  // bar onto the gift box, one more unit per tap up to `units`, the friend's tile, the message, the wrap
  // and the send; then until the reply was handled (false when it never was).
  engine::GameObject* PantrySlotOf(int id);
  void DropFoodOnTheGiftBox(int id);
  void TapGiftFriend(const std::string& user);
  void SendFood(int id, int units, const std::string& to, const std::string& message, int wrap);
  bool GiftAnswered();

  TitleDriver driver_;

 private:
  void StoreSave(const std::string& owner, game::SAVEDATA save);
};

}  // namespace e2e
