// A player with a furnished save on the server logs in, finds the main room as the save left it, goes
// to another room by the room list and back, leaves by the door (which saves), and after the game is
// closed and opened again finds the same room, in the language chosen on the title.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "game/core/locale/current_language.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/house/rooms/doors.h"
#include "game/items/catalogue/objeto_info.h"
#include "server/lib/saves.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

constexpr int kBronzeTrophy = 29, kSilverTrophy = 30, kGoldTrophy = 31;

struct PlacedItem {
  int id;
  float x, y;
  bool operator==(const PlacedItem&) const = default;
};

class HouseWalk : public ::testing::Test {
 protected:
  void StoreFurnishedSave(const std::string& owner) {
    game::SAVEDATA save = TitleDriver::ReturningPlayerSave(owner);
    save.Nivel = 12;  // room 2 asks for level 4
    save.Room(1)->Items = {kBronzeTrophy, kSilverTrophy};
    save.Room(1)->Positions = {{-1.5f, 0.5f}, {1.25f, 1.75f}};
    save.Room(2)->Items = {kGoldTrophy};
    save.Room(2)->Positions = {{0.5f, 2.0f}};
    driver_.StoreSave(owner, save);
  }
  void LogIn(const std::string& name, const std::string& password) { driver_.LogInAtTitle(name, password); }
  std::vector<PlacedItem> RoomItems() {
    std::vector<PlacedItem> items;
    engine::GameObject* container = driver_.game().runtime().FindWithTag("RoomItemContainer");
    if (!container) return items;
    for (int i = 0; i < container->transform().childCount(); ++i) {
      engine::Transform* item = container->transform().GetChild(i);
      auto* info = item->gameObject().GetComponent<game::ObjetoInfo>();
      items.push_back({info ? info->ID : 0, item->position().x, item->position().y});
    }
    return items;
  }
  bool Walk(std::string_view listButton, const std::string& scene) {
    driver_.Tap("RoomListButton");
    driver_.Tap(listButton);
    if (!driver_.WaitForScene(scene)) return false;
    driver_.game().RunFor(0.3f);
    return true;
  }

  TitleDriver driver_{"house-walk"};
};

TEST_F(HouseWalk, AFurnishedSaveComesBackRoomByRoomAndAfterARestart) {
  ASSERT_TRUE(driver_.Launch());
  driver_.AddAccount("cora", "secret");
  StoreFurnishedSave("cora");
  driver_.title().CambiaLenguaje("French");
  LogIn("cora", "secret");
  ASSERT_TRUE(driver_.WaitForScene("Room1"));
  driver_.game().RunFor(5.5f);  // past the greeting (it stores the preferences) and the saving tip
  driver_.Tap("CerrarTip");
  const std::vector<PlacedItem> room1 = {{kBronzeTrophy, -1.5f, 0.5f}, {kSilverTrophy, 1.25f, 1.75f}};
  EXPECT_EQ(RoomItems(), room1);
  engine::GameObject* pet = driver_.game().runtime().FindWithTag("Mascota");
  ASSERT_NE(pet, nullptr);

  ASSERT_TRUE(Walk("Room2", "Room2"));
  EXPECT_EQ(RoomItems(), (std::vector<PlacedItem>{{kGoldTrophy, 0.5f, 2.0f}}));
  EXPECT_NE(driver_.game().runtime().FindWithTag("Mascota"), nullptr);
  ASSERT_TRUE(Walk("Room1", "Room1"));
  EXPECT_EQ(RoomItems(), room1);

  // The pet walks into the city door: the room is captured and saved on the way out.
  const std::string before = game::GameServices::Prefs().GetString("SaveData");
  engine::GameObject* door = driver_.game().runtime().Find("CityDoor");
  ASSERT_NE(door, nullptr);
  door->GetComponent<game::Door>()->SetEnabled(true);  // as the pet's walk to the tapped door leaves it
  pet = driver_.game().runtime().FindWithTag("Mascota");
  pet->transform().SetPosition(door->transform().position());
  ASSERT_TRUE(driver_.game().RunUntil(
      [&] { return game::GameServices::Prefs().GetString("SaveData") != before; }, 5));
  const game::SAVEDATA saved = game::ReadSaveRecord(game::ReadSaveTree(game::DecryptFromHexText(
      game::GameServices::Prefs().GetString("SaveData"), game::GameSettings::DataKey())));
  EXPECT_EQ(saved.Room(1)->Items, (std::vector<std::int32_t>{kBronzeTrophy, kSilverTrophy}));
  EXPECT_EQ(saved.Room(2)->Items, (std::vector<std::int32_t>{kGoldTrophy}));
  driver_.game().RunFor(1);

  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(0.5f);
  EXPECT_EQ(game::CurrentLanguage::Get(), "French");
  EXPECT_EQ(RoomItems(), room1);
  EXPECT_NE(driver_.game().runtime().FindWithTag("Mascota"), nullptr);
  ASSERT_TRUE(Walk("Room2", "Room2"));
  EXPECT_EQ(RoomItems(), (std::vector<PlacedItem>{{kGoldTrophy, 0.5f, 2.0f}}));
}

}  // namespace
}  // namespace e2e
