// The frog tongue game as a player meets it: from the city, three platforms reached by timing the taps
// on the pointer, a fall into the spikes, home from the game-over menu, and the coins in the save.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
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

TEST_F(FrogRoad, AFrogBoughtWithFliesBringsItsWorldOnTheNextStart) {
  GameServices::Prefs().SetInt("Flies", 3);
  OpenFrog();
  // Two flies caught on the way, each under the platform the tongue then grabs, make the price.
  Tap("ButtonPlay");
  for (int caught = 1; caught <= 2; ++caught) {
    SCOPED_TRACE(caught);
    const int score = Controller().score;
    ASSERT_TRUE(AimAndShootAt(*NextFly()));
    ASSERT_TRUE(Until([&] { return Controller().score == score + 1 && Frog().isControlActivated; }, 300));
    EXPECT_EQ(Controller().fliesCounter, 3 + caught);
  }
  ASSERT_TRUE(Until([&] { return FindAny("MenuGameOver")->activeSelf(); }, 1500));
  Tap("ButtonGameOverShop");
  Tap("ProductFrogSnow");
  EXPECT_EQ(GameServices::Prefs().GetInt("Flies"), Controller().fliesCounter);
  Tap("ProductFrogSnow");
  ASSERT_TRUE(Until([&] { return FindAny("MenuMain")->activeSelf(); }, 60));
  EXPECT_EQ(Frog().gameObject().name(), "FrogSnow");
  runtime.reset();
  ResetRunState();
  OpenFrog();
  EXPECT_EQ(Frog().gameObject().name(), "FrogSnow");
  EXPECT_EQ(Level().fliesList[0]->name(), "Moth0");
  Tap("ButtonPlay");
  EXPECT_TRUE(LandOnNextPlatform());
}

// Platforms, flies, effects and drifting elements are reused or removed: rounds of landing, dying and
// playing again leave the scene with as many objects as the first round did.
TEST_F(FrogRoad, RoundAfterRoundTheSceneKeepsItsSize) {
  OpenFrog();
  Tap("ButtonPlay");
  auto count = [&] {  // hidden objects too
    int objects = 0;
    for (engine::GameObject* top : runtime->ActiveScene().rootObjects())
      top->VisitTree(true, [&](const engine::GameObject&) { return ++objects, true; });
    return objects;
  };
  int first = 0;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(LandOnNextPlatform());
    ASSERT_TRUE(Until([&] { return FindAny("MenuGameOver")->activeSelf(); }, 1500));
    runtime->RunFrames(60);  // the effects gone
    if (round == 0) first = count();
    EXPECT_EQ(count(), first);
    Tap("ButtonRestart");
    ASSERT_TRUE(Until([&] { return FindAny("MenuGame")->activeSelf(); }, 60));
  }
}

}  // namespace
}  // namespace game
