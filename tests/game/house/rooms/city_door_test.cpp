// The main room's way out to the city as the player uses it: a tap on the door walks the pet out; a
// wander, food carried past the pet in care mode, or a push while a mode is open never does.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "game/core/state/game_manager.h"
#include "game/house/rooms/doors.h"
#include "game/items/catalogue/item_db.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "tests/game/house/editor/editor_fixture.h"

namespace game {
namespace {

class CityDoorTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    Start();
    ItemDB::cityPath() = "City";
    runtime->RegisterScene("City", [](engine::Scene&) {});
    StoreSave(Furnished());
    GameManager::Current().yaSaludo = true;  // a greeted pet, which answers every tap
    OpenRoom("Room1");
    ForgetSaves();
  }
  void TearDown() override {
    ItemDB::cityPath().clear();
    EditorFixture::TearDown();
  }
  engine::GameObject& Pet() const { return *runtime->FindWithTag("Mascota"); }
  InteractuablePetController& Controller() const { return *Pet().GetComponent<InteractuablePetController>(); }
  engine::GameObject& CityDoor() const { return *runtime->Find("CityDoor"); }
  void TapWorld(engine::Vector3 at) {
    const engine::Vector2 s = ScreenOfWorld(at);
    Press(s);
    Release(s);
  }
  void RunSeconds(float seconds) { runtime->RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
  bool StillHome() const { return runtime->ActiveScene().name() == "Room1"; }
};

TEST_F(CityDoorTest, ATappedDoorWalksThePetOutToTheCityWithOneSave) {
  EXPECT_FALSE(CityDoor().GetComponent<Door>()->enabled()) << "shut until the pet is sent to it";
  TapWorld(CityDoor().transform().position());
  ASSERT_TRUE(ReachScene("City", 60 * 5));
  EXPECT_EQ(Saves(), 1);
}

TEST_F(CityDoorTest, AWanderToTheRightEndsInTheRoom) {
  // A tap far left walks the pet there first; a wander after it then goes all the way right.
  TapWorld({-4, -2.5f, 0});
  RunSeconds(1.5f);
  Controller().randomRange = [](int low, int high) { return low == 1 && high == 99 ? 50 : high; };
  Controller().canAutoControlIA = true;  // the pause after the tap is over
  RunSeconds(3);
  EXPECT_GT(Pet().transform().position().x, 0.3f) << "it went right, toward the door";
  EXPECT_TRUE(StillHome());
  EXPECT_EQ(Saves(), 0);
}

// What a window showed: food carried from the pantry past the pet toward the door changed the scene.
TEST_F(CityDoorTest, FoodCarriedPastThePetInCareModeLeavesItInTheRoom) {
  Tap("FoodButton");
  engine::GameObject* handle = SlotHandleOf("Slot Food Panel", kRedApple);
  ASSERT_NE(handle, nullptr);
  const engine::Vector2 slot = ScreenOfElement(*handle), pet = ScreenOfWorld(Pet().transform().position()),
                        door = ScreenOfWorld(CityDoor().transform().position());
  Press(slot);
  MoveTo({slot.x + 20, slot.y});
  MoveTo({slot.x + 20, BarLine() + 40});
  for (float f = 0; f <= 1; f += 0.1f) MoveTo({pet.x - 60 + (door.x + 40 - pet.x + 60) * f, pet.y + 30}, 3);
  RunSeconds(1);
  EXPECT_TRUE(StillHome()) << "while the finger holds the food";
  Release(door);
  RunSeconds(2);
  EXPECT_TRUE(StillHome());
  EXPECT_EQ(Saves(), 0);
}

// A door once switched on by a walk to it stays on; while a mode is open the pet pushed into it stays,
// and once the mode closes it goes.
TEST_F(CityDoorTest, APetInAnOpenDoorWaitsUntilTheModeCloses) {
  Door& door = *CityDoor().GetComponent<Door>();
  for (const char* mode : {"BagButton", "FoodButton", "ClosetButton"}) {
    SCOPED_TRACE(mode);
    Tap(mode);
    door.SetEnabled(true);
    Pet().transform().SetPosition(CityDoor().transform().position());
    RunSeconds(0.5f);
    EXPECT_TRUE(StillHome());
    EXPECT_FALSE(door.puertaUsada);
    if (std::string(mode) == "ClosetButton") break;  // the last one closes with the pet in the door
    door.SetEnabled(false);
    Tap("CancelInvButton");
    Pet().transform().SetPosition({0, -2, 0});
    runtime->RunFrames(5);
  }
  Tap("CancelInvButton");
  ASSERT_TRUE(ReachScene("City", 60));
}

}  // namespace
}  // namespace game
