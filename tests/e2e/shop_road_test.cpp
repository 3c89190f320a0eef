// A player with 1 000 coins walks from the house through the city to the Furniture floor, takes the lift
// to "Furniture3rd", buys two Ocean Lamps, goes back through the city and home, and finds both lamps in
// the bag once, the coins at 360 and the save saying so, also after the game is closed and opened again.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/house/data_inicializacion.h"
#include "game/items/inventory/inventario.h"
#include "tests/e2e/shop_walk.h"

namespace e2e {
namespace {

constexpr int kOceanLamp = 139;

class ShopRoad : public ShopWalk {
 protected:
  ShopRoad() : ShopWalk("shop-road") {}
  static int LampsInTheBag() {
    int lamps = 0;
    for (const auto& slot : game::Inventario::nuevaListaItems())
      if (slot.item && slot.item->ID == kOceanLamp) lamps += slot.quantity;
    return lamps;
  }
};

TEST_F(ShopRoad, TwoOceanLampsBoughtOnTheThirdFurnitureFloorReachTheBagOnceAndStay) {
  ASSERT_NO_FATAL_FAILURE(LogInToTheHouse("mika", 1000));
  ASSERT_NO_FATAL_FAILURE(WalkToFloor("GoToFurniture", "Furniture"));
  ASSERT_NO_FATAL_FAILURE(LiftToFloor("GoToFurniture3rd", "Furniture3rd"));
  EXPECT_EQ(Text("CoinsText"), "1,000");
  TapItem(kOceanLamp);
  EXPECT_EQ(Text("ItemName"), "Ocean Lamp");
  driver_.Tap("BotonSuma");
  driver_.Tap("ComprarButton");
  driver_.game().RunFor(1);
  EXPECT_EQ(Text("CoinsText"), "360");
  ASSERT_NO_FATAL_FAILURE(WalkHome());
  EXPECT_EQ(LampsInTheBag(), 2);
  EXPECT_EQ(game::DataInicialization::coins(), 360);
  game::SAVEDATA saved = StoredSave();
  EXPECT_EQ(saved.Coins, 360);
  EXPECT_TRUE(saved.itemsBought.empty()) << "delivered, and saved as delivered";
  EXPECT_NE(std::find(saved.misItems.begin(), saved.misItems.end(), kOceanLamp), saved.misItems.end());

  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(2);
  EXPECT_EQ(game::DataInicialization::coins(), 360);
  EXPECT_EQ(LampsInTheBag(), 2);
  saved = StoredSave();
  EXPECT_EQ(saved.Coins, 360);
  EXPECT_TRUE(saved.itemsBought.empty());
}

}  // namespace
}  // namespace e2e
