// The frog tongue game as a player meets it: from the city, three platforms reached by timing the taps
// on the pointer, a fall into the spikes, home from the game-over menu, and the coins in the save.
#include <gtest/gtest.h>

#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_services.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/frog/game_controller.h"
#include "game/minigames/frog/level_manager.h"
#include "game/minigames/frog/player_control.h"
#include "game/registry/game_start.h"
#include "tests/game/minigames/frog/frog_fixture.h"

namespace game {
namespace {

class FrogRoad : public FrogFixture {};

TEST_F(FrogRoad, ThreePlatformsFromTheCityPayTheirCoinsIntoTheSave) {
  SAVEDATA save = StoredRecord();
  save.Coins = 120;
  StoreSave(save);
  Start();
  AddSoundManager(runtime->ActiveScene(), *runtime->Find("Database")).InicializaBocinas();
  Open(scenes::kRoom1);
  Tap("CityMapButton");
  ASSERT_TRUE(ReachScene(ItemDB::cityPath(), 300));
  DragCity(-400);
  Tap("GoToMinigames");
  ASSERT_TRUE(ReachScene(scenes::kMinigamesRoom, 300));
  Tap("GoToFrogTap");
  ASSERT_TRUE(ReachScene(scenes::kMainGameFrog, 300));
  EXPECT_EQ(DataInicialization::coins(), 120);

  Tap("ButtonPlay");
  for (int landing = 1; landing <= 3; ++landing) {
    SCOPED_TRACE(landing);
    ASSERT_TRUE(LandOnNextPlatform());
  }
  const int reward = Controller().coinReward;
  EXPECT_EQ(TextOf("TextScore")->text(), "3");
  EXPECT_EQ(DataInicialization::coins(), 120 + 3 * reward);
  // Left standing, the frog sinks with its platform into the lower spikes.
  ASSERT_TRUE(Until([&] { return FindAny("MenuGameOver")->activeSelf(); }, 1500));
  EXPECT_EQ(TextOf("TextScoreGameOver")->text(), "3");
  EXPECT_EQ(TextOf("TextBest")->text(), "BEST 3");
  Tap("ButtonGameOverHome");
  ASSERT_TRUE(Until([&] { return FindAny("MenuMain")->activeSelf(); }, 60));
  EXPECT_EQ(StoredRecord().Coins, 120 + 3 * reward);

  Tap("ButtonCity");
  ASSERT_TRUE(ReachScene(ItemDB::cityPath(), 300));
  Tap("HomeButton");
  ASSERT_TRUE(ReachScene(scenes::kRoom1, 300));
  EXPECT_EQ(DataInicialization::coins(), 120 + 3 * reward);
  // After a restart of the app the house reads the same balance from the stored save.
  runtime.reset();
  ResetRunState();
  Start();
  Open(scenes::kRoom1);
  EXPECT_EQ(DataInicialization::coins(), 120 + 3 * reward);
  EXPECT_EQ(GameServices::Prefs().GetInt("BestScore"), 3);
}

}  // namespace
}  // namespace game
