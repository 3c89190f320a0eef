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

// The header figures of each count-down, with the real balance the confirmation writes in the frame the
// count-down starts, and the real balance at its end.
TEST(HeaderCountdown, EachTotalAnimatesItsUnitsAndDebitsOnce) {
  struct Case {
    int total, balance;
    bool starCoins;
    std::vector<int> written;
  };
  const Case cases[] = {
      {2, 100, false, {98}},
      {7, 100, false, {95, 93, 95, 94, 93}},
      {30, 100, true, {80, 70, 80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70}},
      {30, 100, false, {75, 70, 75, 74, 73, 72, 71, 70}},
      {60, 100, true, {60, 40, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51,
                       50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + (c.starCoins ? " star coins" : " coins"));
    const std::vector<int> figures = CountdownFigures(c.total, c.balance, c.starCoins);
    const int after = c.balance - c.total;
    std::vector<int> written;
    if (!figures.empty()) written.push_back(figures.front());
    written.push_back(after);  // the confirmation's refresh, in the same frame
    for (std::size_t i = 1; i < figures.size(); ++i) written.push_back(figures[i]);
    if (!figures.empty()) written.push_back(after);
    EXPECT_EQ(written, c.written);
  }
}

TEST_F(BuyPanelTest, TheHeaderCountsDownFrameByFrameToTheNewBalance) {
  StoreSave(Player(1000, 0));
  OpenFloor("Furniture3rd");
  TapItem(kOceanLamp);
  Tap("ComprarButton");  // 320 coins: twenty units from 700
  std::vector<std::string> shown{TextIn("CoinsText")};
  for (int frame = 0; frame < 22; ++frame) {
    runtime->Step();
    if (shown.back() != TextIn("CoinsText")) shown.push_back(TextIn("CoinsText"));
  }
  std::vector<std::string> expected{"680"};
  // The last unit's figure and the real balance are written in the same frame.
  for (int figure = 700; figure > 681; --figure) expected.push_back(std::to_string(figure));
  expected.push_back("680");
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Shop().gc, 680);
}

TEST_F(BuyPanelTest, TheQuantityStaysWithinOneAndFortyNineAndEveryPressSounds) {
  StoreSave(Player(100000, 0));
  OpenFloor("Furniture3rd");
  TapItem(kOceanLamp);
  SilenceEffects();
  Tap("BotonResta");
  EXPECT_EQ(TextIn("CantidadCompra"), "1");
  EXPECT_TRUE(EffectSounds());
  EXPECT_EQ(Buy().botonRestaImg->sprite(), Buy().botonMenosInactivo);
  for (int i = 0; i < 50; ++i) Tap("BotonSuma");
  EXPECT_EQ(TextIn("CantidadCompra"), "49");
  EXPECT_EQ(Buy().costoObtenidoDeCompra, 49 * 320);
  EXPECT_EQ(Buy().botonSumaImg->sprite(), Buy().botonMasInactivo);
  SilenceEffects();
  Tap("BotonSuma");
  EXPECT_EQ(TextIn("CantidadCompra"), "49");
  EXPECT_TRUE(EffectSounds());
  EXPECT_NE(TextIn("BuyInfo").find(">49 <"), std::string::npos);
  Tap("ComprarButton");
  EXPECT_EQ(GameManager::Current().itemsBought.size(), 49u);
  EXPECT_EQ(Shop().gc, 100000 - 49 * 320);
}

// A plush figure has no queued form on a floor: the player is told, and nothing is paid.
TEST_F(BuyPanelTest, AnItemWithNoQueuedFormIsRefusedAndCostsNothing) {
  StoreSave(Player(1000, 0));
  OpenFloor("Furniture3rd");
  Buy().idObtenidaDeCompra = 400000;  // as a tap on a pony plush would leave it
  Buy().tipoDeItemObtenido = "decoration";
  Buy().costoObtenidoDeCompra = 350;
  Buy().CompraConfirmada();
  EXPECT_TRUE(Shown("PanelMonedasInsuficientes"));
  EXPECT_EQ(TextIn("CantidadInsuficienteText"), "This item can't be bought here.");
  EXPECT_EQ(Shop().gc, 1000);
  EXPECT_TRUE(GameManager::Current().itemsBought.empty());
  EXPECT_EQ(GameManager::Current().itemsComprados, 0);
}

}  // namespace
}  // namespace game
