// The rocket runner as a player meets it: from the city, through the gaps of the rocks, coins taken,
// the ship destroyed, a replay, more coins, the city from the game-over panel, and every coin in the
// house and in the stored save after a restart; the back key in mid-run saves on the way to the city.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/rocket/rocket_manager.h"
#include "game/minigames/rocket/rocket_ship.h"
#include "game/minigames/rocket/rocket_world.h"
#include "game/registry/game_start.h"
#include "tests/game/minigames/rocket/rocket_fixture.h"

namespace game {
namespace {

class RocketRoad : public RocketFixture {
 protected:
  // Flies until `coins` more coins are in the balance; false when the ship was lost first.
  bool CollectCoins(int coins, int frames) {
    const int goal = DataInicialization::coins() + coins;
    for (int i = 0; i < frames && DataInicialization::coins() < goal; ++i) {
      if (!Ship()) return false;
      Pilot(true);
    }
    return DataInicialization::coins() >= goal;
  }
  // From the house through the city's minigames panel, with `coins` in the stored save.
  void EnterFromTheCity(int coins) {
    SAVEDATA save = StoredRecord();
    save.Coins = coins;
    StoreSave(save);
    Start();
    AddSoundManager(runtime->ActiveScene(), *runtime->Find("Database")).InicializaBocinas();
    Open(scenes::kRoom1);
    Tap("CityMapButton");
    ASSERT_TRUE(ReachScene(ItemDB::cityPath(), 300));
    Tap("MinigamesButton");
    Tap("GoToRocketSpacePanel");
    ASSERT_TRUE(ReachScene(scenes::kRocketSpaceGame, 300));
    ASSERT_TRUE(FindAny("PanelStart")->activeSelf());
  }
  // Lets go and waits for the game-over panel.
  bool Crash() {
    Hold(false);
    return Until([&] { return FindAny("PanelGameOver")->activeSelf(); }, 600);
  }
};

TEST_F(RocketRoad, TheCoinsOfARunAreSavedByTheReplay) {
  ASSERT_NO_FATAL_FAILURE(EnterFromTheCity(40));
  StartPlaying();
  ASSERT_NE(Ship(), nullptr);
  // The gaps score from the first rock; the coins come with the rocks from the thirtieth on.
  ASSERT_TRUE(CollectCoins(2, 80 * 60));
  const int reward = Ship()->coinReward;
  const int collected = DataInicialization::coins() - 40;
  EXPECT_GE(collected, 2 * reward);
  EXPECT_GT(Manager().score, 30);
  ASSERT_TRUE(Crash());
  EXPECT_EQ(TextOf("TextCoins")->text(), std::to_string(DataInicialization::coins()));

  Tap("ButtonReplay");
  ASSERT_TRUE(Until([&] { return FindAny("PanelStart") && FindAny("PanelStart")->activeSelf(); }, 30));
  EXPECT_EQ(StoredRecord().Coins, 40 + collected);
  EXPECT_EQ(Manager().score, 0) << "a fresh run";
  StartPlaying();
  EXPECT_NE(Ship(), nullptr);
}

TEST_F(RocketRoad, AfterAReplayMoreCoinsReachTheHouseFromTheGameOverPanelAndStayAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(EnterFromTheCity(40));
  StartPlaying();
  ASSERT_TRUE(Crash());
  Tap("ButtonReplay");
  ASSERT_TRUE(Until([&] { return FindAny("PanelStart") && FindAny("PanelStart")->activeSelf(); }, 30));
  StartPlaying();
  ASSERT_TRUE(CollectCoins(1, 80 * 60));
  const int collected = DataInicialization::coins() - 40;
  ASSERT_TRUE(Crash());
  Tap("ButtonGameOverCity");
  ASSERT_TRUE(ReachScene(ItemDB::cityPath(), 300));
  EXPECT_EQ(StoredRecord().Coins, 40 + collected);
  Tap("HomeButton");
  ASSERT_TRUE(ReachScene(scenes::kRoom1, 300));
  EXPECT_EQ(DataInicialization::coins(), 40 + collected);
  ASSERT_NE(TextOf("TMPTextGC"), nullptr);
  EXPECT_EQ(TextOf("TMPTextGC")->text(), std::to_string(40 + collected));
  // After a restart of the app the house reads the same balance from the stored save.
  runtime.reset();
  ResetRunState();
  Start();
  Open(scenes::kRoom1);
  EXPECT_EQ(DataInicialization::coins(), 40 + collected);
}

TEST_F(RocketRoad, TheBackKeyInMidRunSavesTheCoinsOnTheWayToTheCity) {
  SAVEDATA save = StoredRecord();
  save.Coins = 5;
  StoreSave(save);
  OpenRocket();
  StartPlaying();
  ASSERT_TRUE(CollectCoins(1, 80 * 60));
  const int balance = DataInicialization::coins();
  PressBack();
  ASSERT_TRUE(ReachScene(ItemDB::cityPath(), 300));
  EXPECT_EQ(StoredRecord().Coins, balance);
  EXPECT_FALSE(runtime->quitRequested());
}

}  // namespace
}  // namespace game
