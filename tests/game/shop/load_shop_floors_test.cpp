// Riding the lift between a shop's floors and leaving for the city: every way off a floor commits the
// visit first, each commit adds what was bought since the last one, so the save holds every unit of the
// visit in purchase order with the full sums of both counters.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/shop/buy_controller.h"
#include "game/shop/load_shop.h"
#include "game/shop/load_shop_floors.h"
#include "tests/game/shop/shop_fixture.h"

namespace game {
namespace {

constexpr int kCloudChair = 30300;  // star coins, 150, on "Furniture4th"
constexpr int kStarLamp = 30138;    // star coins, 330, on "Furniture3rd"

class LiftTest : public ShopFixture {
 protected:
  void Buy(int id, int quantity = 1) {
    TapItem(id);
    for (int i = 1; i < quantity; ++i) Tap("BotonSuma");
    Tap("ComprarButton");
  }
  // Until the floor the button leads to has started (also when it is the floor on show).
  void Ride(const char* button, std::string_view floor) {
    engine::Ref<LoadShop> before = &Shop();
    Tap("LiftButton");
    Tap(button);
    ASSERT_TRUE(runtime->RunUntil([&] { return !before && runtime->ActiveScene().name() == floor; }, 240));
    runtime->RunFrames(3);
  }
  static const BuyQueue kLamp;
};

const BuyQueue LiftTest::kLamp{kOceanLamp, "", "normal"};

TEST_F(LiftTest, TwoFloorsKeepTheirUnitsInPurchaseOrderWithTheCountersSummed) {
  StoreSave(Player(1000, 400));
  OpenFloor("Furniture3rd");
  Buy(kOceanLamp, 2);  // 2 units for coins: +2 bought, +2 points
  Ride("GoToFurniture4th", "Furniture4th");
  EXPECT_EQ(Shop().gc, 360);
  EXPECT_EQ(GameManager::Current().itemsBought, std::vector<BuyQueue>(2, kLamp));
  Buy(kCloudChair);  // 1 unit for star coins: +2 bought, +1 point
  Ride("GoToFurniture", "Furniture");
  const std::vector<BuyQueue> visit = {kLamp, kLamp, {kCloudChair, "", "normal"}};
  EXPECT_EQ(GameManager::Current().itemsBought, visit);
  EXPECT_EQ(GameManager::Current().itemsComprados, 4);
  EXPECT_EQ(GameManager::Current().xpearned, 3);
  const SAVEDATA stored = StoredRecord();
  EXPECT_EQ(stored.itemsBought, visit);
  EXPECT_EQ(stored.Coins, 360);
  EXPECT_EQ(stored.PremiumCoins, 250);
  EXPECT_EQ(DataInicialization::coins(), 360);
}

TEST_F(LiftTest, ASaveMidwayThenMorePurchasesAllReachTheNextFloor) {
  StoreSave(Player(1000, 400));
  OpenFloor("Furniture3rd");
  Buy(kOceanLamp);
  ASSERT_TRUE(runtime->FindObjectOfType<LoadShopFloors>()->GuardarAvance());
  EXPECT_EQ(StoredQueue(), std::vector<BuyQueue>{kLamp});
  EXPECT_TRUE(GameManager::Current().itemsBought.empty());
  Buy(kStarLamp, 1);
  Ride("GoToFurniture3rd", "Furniture3rd");  // the floor on show: committed and opened again
  const std::vector<BuyQueue> visit = {kLamp, {kStarLamp, "", "normal"}};
  EXPECT_EQ(StoredQueue(), visit);
  EXPECT_EQ(StoredRecord().itemsCompradosT, 1 + 2);
  EXPECT_EQ(StoredRecord().xpearned, 2);
  EXPECT_EQ(GameManager::Current().itemsBought, visit);
  EXPECT_EQ(Shop().gc, 680);
  EXPECT_EQ(Shop().bc, 70);
}

TEST_F(LiftTest, TheBalanceSaveLeavesTheQueueAloneInMemoryAndInTheSave) {
  SAVEDATA save = Player(1000, 0);
  save.itemsBought = {{15, "", "food"}};
  save.itemsCompradosT = 1;
  StoreSave(save);
  OpenFloor("Furniture3rd");
  Buy(kOceanLamp);
  ASSERT_TRUE(Shop().Save());
  const SAVEDATA stored = StoredRecord();
  EXPECT_EQ(stored.Coins, 680);
  EXPECT_EQ(stored.itemsBought, save.itemsBought);
  EXPECT_EQ(stored.itemsCompradosT, 1);
  EXPECT_EQ(GameManager::Current().itemsBought, (std::vector<BuyQueue>{{15, "", "food"}, kLamp}));
  EXPECT_EQ(GameManager::Current().itemsComprados, 2);
}

// The city button commits before it leaves, so nothing paid is lost on the way home.
TEST_F(LiftTest, TheCityButtonCommitsThenTakesTheLoaderToTheCity) {
  StoreSave(Player(1000, 0));
  OpenFloor("Furniture3rd");
  Buy(kOceanLamp, 2);
  Tap("CityButton");
  EXPECT_EQ(NextScene::Find()->nextScene, scenes::kCity);
  EXPECT_EQ(StoredQueue(), std::vector<BuyQueue>(2, kLamp));
  EXPECT_EQ(StoredRecord().Coins, 360);
  EXPECT_TRUE(GameManager::Current().itemsBought.empty());
  EXPECT_TRUE(GameManager::Current().yaSaludo);
}

TEST_F(LiftTest, EachShopsLiftListsItsOwnFloorsAndTheBankHasNone) {
  OpenFloor("Food2nd");
  Tap("LiftButton");
  EXPECT_TRUE(Shown("GoToFood"));
  EXPECT_TRUE(Shown("GoToFood2nd"));
  EXPECT_EQ(FindAny("GoToFurniture"), nullptr);
  OpenFloor("ItemBankShop");
  EXPECT_EQ(FindAny("LiftButton"), nullptr);
  EXPECT_TRUE(Shown("CityButton"));
  // The magic floors set the mystery ambience once the loader is asked for.
  OpenFloor("Magic");
  Tap("LiftButton");
  Tap("GoToMagic2nd");
  EXPECT_TRUE(GameManager::Current().enMystery);
  EXPECT_FALSE(GameManager::Current().deCompras);
  ASSERT_TRUE(ReachFloor("Magic2nd"));
}

}  // namespace
}  // namespace game
