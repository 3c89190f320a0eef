// The whole game as two players meet it, against one reference server: A's day from the sign-up to the
// log-out, with every save the road writes read back and matched with the server's copy; then B on a
// second data folder takes A's gift from the mailbox, and A on a third finds everything as it was.
#include <gtest/gtest.h>

#include "game/core/house/data_inicializacion.h"
#include "game/items/inventory/inventario.h"
#include "tests/e2e/whole_game_road.h"

namespace e2e {
namespace {

TEST_F(WholeGame, PlayerASignsUpPlaysThroughTheHouseAndLogsOut) {
  ASSERT_NO_FATAL_FAILURE(PlayAsAUntilTheLogOut());
}

TEST_F(WholeGame, BTakesAsGiftAndAFindsTheHouseAsItWasOnAThirdDevice) {
  ASSERT_NO_FATAL_FAILURE(PlayAsAUntilTheLogOut());
  ASSERT_NO_FATAL_FAILURE(BAcceptsTheGift());
  ASSERT_NO_FATAL_FAILURE(ALogsInAgain());
}

// The game closed on the floor right after a purchase: the next start delivers what the header showed as
// paid, once, at the balance it showed.
TEST_F(WholeGame, APurchaseShownAsPaidOutlivesTheGameClosedOnTheFloor) {
  ASSERT_NO_FATAL_FAILURE(LogInToTheHouse("kit", 1000));
  ASSERT_NO_FATAL_FAILURE(WalkToFloor("GoToFurniture", "Furniture"));
  driver_.Tap("LiftButton");
  driver_.Tap("GoToFurniture3rd");
  ASSERT_TRUE(driver_.WaitForScene("Furniture3rd"));
  driver_.game().RunFor(0.3f);
  TapItem(kOceanLamp);
  driver_.Tap("ComprarButton");
  ExpectHeaderCoins(1000 - kOceanLampPrice);

  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(2);  // the delivery waits a second
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), kOceanLamp), 1);
  EXPECT_EQ(game::DataInicialization::coins(), 1000 - kOceanLampPrice);
  EXPECT_TRUE(StoredSave().itemsBought.empty()) << "delivered, and saved as delivered";
  EXPECT_EQ(StoredSave().Coins, 1000 - kOceanLampPrice);
}

}  // namespace
}  // namespace e2e
