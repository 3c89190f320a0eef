// The buy panel as the player meets it on a floor: a tap opens it with the item's name, price and
// question, the quantity goes from 1 to 49 with a sound at each press, the confirmation pays and queues
// one unit per piece, and a balance too small opens the not-enough panel and pays nothing.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/shop/buy_controller.h"
#include "game/shop/load_shop.h"
#include "tests/game/shop/shop_fixture.h"

namespace game {
namespace {

constexpr int kNextLamp = 30140;  // the Ocean Lamp's neighbour on its right

using BuyPanelTest = ShopFixture;

TEST_F(BuyPanelTest, ATappedLampIsOfferedThenBoughtTwiceAndQueuedAsTwoBagUnits) {
  StoreSave(Player(1000, 20));
  OpenFloor("Furniture3rd");
  EXPECT_EQ(TextIn("CoinsText"), "1,000");
  EXPECT_EQ(TextIn("StarCoinsText"), "20");
  TapItem(kOceanLamp);
  ASSERT_TRUE(Shown("BuyPanel"));
  EXPECT_TRUE(Shown("ImagenBloqueo"));
  EXPECT_EQ(TextIn("ItemName"), "Ocean Lamp");
  EXPECT_EQ(TextIn("ItemCost"), "320");
  EXPECT_EQ(TextIn("CantidadCompra"), "1");
  EXPECT_EQ(TextIn("BuyInfo"),
            "Do you want to buy <color=#e84a5f>1 </color><color=#00a0b0>Ocean Lamp</color> for "
            "<color=#e84a5f>320</color> coins?");
  Tap("BotonSuma");
  EXPECT_EQ(TextIn("CantidadCompra"), "2");
  EXPECT_NE(TextIn("BuyInfo").find(">640<"), std::string::npos);
  Tap("ComprarButton");
  EXPECT_FALSE(Shown("BuyPanel"));
  EXPECT_FALSE(Shown("ImagenBloqueo"));
  EXPECT_EQ(Shop().gc, 360);
  EXPECT_EQ(DataInicialization::coins(), 1000) << "the live balance waits for the commit";
  const std::vector<BuyQueue> two(2, BuyQueue{kOceanLamp, "", "normal"});
  EXPECT_EQ(GameManager::Current().itemsBought, two);
  EXPECT_EQ(GameManager::Current().itemsComprados, 2);
  EXPECT_EQ(GameManager::Current().xpearned, 2);
  EXPECT_EQ(TextIn("RestaCoins"), "-640");
  EXPECT_EQ(TextIn("SumaPuntos"), "+2");
  EXPECT_TRUE(Shown("ItemToAdd"));
  runtime->RunFrames(30);
  EXPECT_EQ(TextIn("CoinsText"), "360");
}

TEST_F(BuyPanelTest, TooFewCoinsOpenTheNotEnoughPanelAndPayNothing) {
  StoreSave(Player(300, 0));
  OpenFloor("Furniture3rd");
  TapItem(kOceanLamp);
  Tap("ComprarButton");
  EXPECT_FALSE(Shown("BuyPanel"));
  ASSERT_TRUE(Shown("PanelMonedasInsuficientes"));
  EXPECT_TRUE(Shown("ImagenBloqueo"));
  EXPECT_EQ(TextIn("CantidadInsuficienteText"), "You don't have enough coins to buy this!");
  EXPECT_EQ(Buy().comprarMasCoinsText->text(), "Buy");
  EXPECT_EQ(Shop().gc, 300);
  EXPECT_TRUE(GameManager::Current().itemsBought.empty());
  EXPECT_EQ(GameManager::Current().itemsComprados, 0);
  // The next item, beside the panel behind the dimming, opens nothing; closing the panel shows the floor.
  engine::GameObject* next = FloorItem(kNextLamp);
  ASSERT_NE(next, nullptr);
  TapWorld(next->transform().position().xy());
  EXPECT_FALSE(Shown("BuyPanel"));
  EXPECT_TRUE(Shown("PanelMonedasInsuficientes"));
  Tap("CerrarMonedas");
  EXPECT_FALSE(Shown("PanelMonedasInsuficientes"));
  EXPECT_FALSE(Shown("ImagenBloqueo"));
}

}  // namespace
}  // namespace game
