// A house scene opened on a furnished save shows the room as the save left it, the header from the
// loaded balances, and the bag, closet and pantry refilled once per run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

// Items of the sample catalogue that have templates in the app's resources.
constexpr int kBronzeTrophy = 29, kSilverTrophy = 30, kGoldTrophy = 31, kHarvestTrophy = 35;
constexpr int kSoftDotsWallpaper = 6, kHoodie = 16, kWater = 15, kUnknown = 999'999;

class HouseRoomRestoreTest : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    ItemDB::Catalogue().Load(text.str());
  }
  static SAVEDATA Furnished() {
    SAVEDATA save;
    save.Coins = 12'500;
    save.Room(1)->Items = {kBronzeTrophy, kSilverTrophy};
    save.Room(1)->Positions = {{-1.5f, 0.5f}, {2.0f, 1.0f}};
    *save.Wallpaper(1) = kSoftDotsWallpaper;
    *save.LightOn(1) = true;  // the saved lights are off
    save.misItems = {kGoldTrophy, kUnknown, kHarvestTrophy};
    save.miCantidadItems = {2, 7, 5};
    save.miRopa = {kHoodie};
    save.miCantidadRopa = {1};
    save.miComida = {kWater};
    save.miCantidadComida = {4};
    return save;
  }
  void StoreSave(const SAVEDATA& save) {
    GameServices::Prefs().SetString(kSaveDataKey,
                                    EncryptToHexText(WriteSaveJson(save), GameSettings::DataKey()));
  }
  static std::vector<std::pair<int, int>> Slots(const SlotList& list) {
    std::vector<std::pair<int, int>> slots;
    for (const NuevoSlotItem& slot : list) slots.emplace_back(slot.id(), slot.quantity);
    return slots;
  }
};

TEST_F(HouseRoomRestoreTest, TheRoomTheHeaderAndTheInventoriesComeBackFromTheSave) {
  StoreSave(Furnished());
  Open("Room1");
  engine::GameObject* container = runtime->FindWithTag("RoomItemContainer");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->name(), "ItemsInRoom");
  ASSERT_EQ(container->transform().childCount(), 2u);
  const engine::Vector3 first = container->transform().GetChild(0)->localPosition();
  const engine::Vector3 second = container->transform().GetChild(1)->localPosition();
  EXPECT_FLOAT_EQ(first.x, -1.5f);
  EXPECT_FLOAT_EQ(first.y, 0.5f);
  EXPECT_FLOAT_EQ(second.x, 2.0f);
  EXPECT_FLOAT_EQ(second.y, 1.0f);

  auto* wall = FindAny("RoomWallpaper")->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(wall->sharedMaterial());
  EXPECT_EQ(wall->sharedMaterial()->name(), "SoftDotsWallpaperMaterial");
  EXPECT_TRUE(FindAny("Luz")->activeSelf());
  EXPECT_EQ(TextOf("TMPTextGC")->text(), "12,500");
  EXPECT_EQ(TextOf("TMPTextGCS")->text(), "12,500");

  runtime->RunFrames(60);  // past the bag's half second
  using Slots_ = std::vector<std::pair<int, int>>;
  // The unknown number is skipped and the quantities after it stay with their own items.
  EXPECT_EQ(Slots(Inventario::nuevaListaItems()), (Slots_{{kGoldTrophy, 2}, {kHarvestTrophy, 5}}));
  EXPECT_EQ(Slots(Inventario::nuevaListaClothes()), (Slots_{{kHoodie, 1}}));
  EXPECT_EQ(Slots(Inventario::nuevaListaFood()), (Slots_{{kWater, 4}}));
  EXPECT_TRUE(GameManager::Current().inventarioCargado);
  EXPECT_TRUE(GameManager::Current().ropaCargado);
  EXPECT_TRUE(GameManager::Current().foodCargado);

  // The next house scene of the same run restores its own room but never refills a second time.
  Open("Room1");
  runtime->RunFrames(60);
  EXPECT_EQ(runtime->FindWithTag("RoomItemContainer")->transform().childCount(), 2u);
  EXPECT_EQ(Inventario::nuevaListaItems().size(), 2u);
  EXPECT_EQ(Inventario::nuevaListaFood().size(), 1u);
}

// A custom add goes to the first slot of the page on show once the bag's pages are laid out; each
// saved quantity and content text still reach the entry their own item made.
TEST_F(HouseRoomRestoreTest, QuantitiesFollowTheirItemsWhenTheBagIsOpenedBeforeTheRefill) {
  SAVEDATA save = Furnished();
  save.misItems = {kGoldTrophy, kHarvestTrophy};
  save.miCantidadItems = {2, 5};
  save.containedInventory = {"", "|type:pony|c:1"};
  StoreSave(save);
  Open("Room1");
  ASSERT_TRUE(Inventario::nuevaListaItems().empty());  // the bag waits half a second
  runtime->FindObjectOfType<Inventario>()->InitializePagination();
  runtime->RunFrames(60);
  ASSERT_EQ(Inventario::nuevaListaItems().size(), 2u);
  EXPECT_EQ(Inventario::nuevaListaItems().front().id(), kHarvestTrophy);  // the custom entry went first
  for (const NuevoSlotItem& slot : Inventario::nuevaListaItems()) {
    EXPECT_EQ(slot.quantity, slot.id() == kGoldTrophy ? 2 : 5) << slot.id();
    EXPECT_EQ(slot.contained, slot.id() == kGoldTrophy ? "" : "|type:pony|c:1") << slot.id();
  }
}

TEST_F(HouseRoomRestoreTest, AWallpaperWithoutItsMaterialFetchesThePackagesAgainAndKeepsTheSave) {
  SAVEDATA save = Furnished();
  *save.Wallpaper(1) = kBronzeTrophy;  // an item that has no material
  StoreSave(save);
  GameServices::Prefs().SetInt("ThemeVersion", 12);
  const std::string stored = GameServices::Prefs().GetString(kSaveDataKey);
  Open("Room1");
  EXPECT_EQ(runtime->ActiveScene().name(), "Room1");  // the room shows first
  EXPECT_TRUE(ReachScene("EscenaCero", 400));
  EXPECT_FALSE(GameServices::Prefs().HasKey("ThemeVersion"));
  EXPECT_EQ(GameServices::Prefs().GetString(kSaveDataKey), stored);
}

}  // namespace
}  // namespace game
