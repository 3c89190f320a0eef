// The endless jumper as a player meets it: from the city to its menu, play, three columns reached by
// holding and releasing the jump, a fall, a continue, a second fall, and back through the menu to the
// city and home with the landings' coins in the save.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_services.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/jumper/jumper_scenes.h"
#include "game/minigames/jumper/zlp_game_controller.h"
#include "game/minigames/jumper/zlp_player.h"
#include "game/minigames/template_loading.h"
#include "game/registry/game_start.h"
#include "tests/game/minigames/jumper/jumper_fixture.h"

namespace game {
namespace {

using namespace Zintaloop;

class JumperRoad : public JumperFixture {
 protected:
  // A jump whose path, worked out over the columns' boxes, comes down on no column's top: it ends in a
  // gap, perhaps after brushing a column's side well below its top.
  void FallIntoTheGap() {
    // A jump that still comes down on a top (a moving column rose into it) is tried again from there.
    for (int tries = 0; tries < 4; ++tries) {
      float charge = 0;
      // Past a column that gives no such way down (a moving one ahead), on to the next.
      for (int skips = 0; skips < 4 && (charge = ChargeThatMissesEveryTop()) == 0; ++skips)
        ASSERT_TRUE(JumpToNextColumn());
      ASSERT_GT(charge, 0);
      HoldAndRelease(charge);
      if (Until(
              [&] { return FindAny("GameOverLayer")->activeSelf() || (Player().isLanded && StandsStill()); },
              600) &&
          FindAny("GameOverLayer")->activeSelf())
        return;
    }
    FAIL() << "no fall into a gap";
  }

  bool StandsStill() const {
    const auto* body = Player().gameObject().GetComponent<engine::Rigidbody2D>();
    return Player().transform().parent() && std::fabs(body->velocity().y) < 0.01f &&
           std::fabs(body->velocity().x) < 0.01f;
  }

  float ChargeThatMissesEveryTop() const {
    const float g = -engine::Physics2D::gravity().y * 2;
    const engine::Vector3 from = Player().transform().position();
    const auto columns = runtime->FindObjectsOfType<ZLPColumn>();
    for (float charge = 1; charge <= 20; charge += 0.25f)
      if (!ComesDownOnATop(from, charge, g, columns)) return charge;
    return 0;
  }

  bool ComesDownOnATop(engine::Vector3 from, float charge, float g,
                       const std::vector<ZLPColumn*>& columns) const {
    float before = from.y;
    for (float t = 0.02f; t < 4; t += 0.01f) {
      const float x = from.x + Player().moveSpeed * t, y = from.y + charge * t - g * t * t / 2;
      if (y < -3) return false;
      for (const ZLPColumn* column : columns) {
        const engine::Vector3 foot = column->transform().position();
        // A moving column may stand anywhere in its range.
        const float low = column->movingColumn ? column->moveRange.x : foot.y;
        const float high = column->movingColumn ? column->moveRange.y : foot.y;
        // The character's box (0.8 wide, 0.9 high) meets the column's (1.6 wide, 6 high), with room.
        const bool meets = std::fabs(x - foot.x) < 1.3f && y < high + 6.2f && y + 0.9f > low;
        if (meets) return before >= low + 4.8f;  // from above, or so near the top that it climbs on
      }
      before = y;
    }
    return false;
  }
};

TEST_F(JumperRoad, ThreeColumnsFromTheCityPayTheirCoinsIntoTheSave) {
  SAVEDATA save = StoredRecord();
  save.Coins = 120;
  StoreSave(save);
  Start();
  AddSoundManager(runtime->ActiveScene(), *runtime->Find("Database")).InicializaBocinas();
  Open(scenes::kRoom1);
  Tap("CityMapButton");
  ASSERT_TRUE(ReachScene(ItemDB::cityPath(), 300));
  Tap("MinigamesButton");
  Tap("GoToTikiPanel");
  ASSERT_TRUE(ReachScene(kStartMenu, 300));
  Tap("ButtonPlay");
  ASSERT_TRUE(ReachScene(kGameScene, 120));
  EXPECT_TRUE(FindAny("PauseLayer")->activeSelf());
  Tap("ButtonResume");
  ASSERT_TRUE(Until([&] { return Player().isLanded; }, 240));

  for (int landing = 1; landing <= 3; ++landing) {
    SCOPED_TRACE(landing);
    ASSERT_TRUE(JumpToNextColumn());
  }
  const int reward = Controller().rewardCoin;
  ASSERT_GT(reward, 0);
  EXPECT_EQ(DataInicialization::coins(), 120 + 3 * reward);
  EXPECT_EQ(Controller().currentDistance, 3);
  EXPECT_EQ(TextOf("TextRunScore")->text(), std::to_string(Controller().score));

  FallIntoTheGap();
  EXPECT_TRUE(FindAny("ButtonContinue")->activeSelf());
  Tap("ButtonContinue");
  engine::GameObject* lastColumn = Controller().lastLandedObject.Get();
  ASSERT_TRUE(Until([&] { return Player().transform().parent() == &lastColumn->transform(); }, 240));
  EXPECT_FALSE(Player().isDead);
  EXPECT_FALSE(FindAny("GameOverLayer")->activeSelf());
  FallIntoTheGap();
  EXPECT_FALSE(FindAny("ButtonContinue")->activeSelf());
  EXPECT_EQ(Controller().continues, 0);
  EXPECT_TRUE(Controller().isGameOver);
  const int earned = DataInicialization::coins();
  EXPECT_GE(earned, 120 + 3 * reward);

  Tap("ButtonMenu");
  ASSERT_TRUE(ReachScene(kStartMenu, 120));
  EXPECT_EQ(StoredRecord().Coins, earned);
  Tap("ButtonCity");
  ASSERT_TRUE(ReachScene(ItemDB::cityPath(), 300));
  Tap("HomeButton");
  ASSERT_TRUE(ReachScene(scenes::kRoom1, 300));
  EXPECT_EQ(DataInicialization::coins(), earned);
  // After a restart of the app the house reads the same balance from the stored save.
  runtime.reset();
  ResetRunState();
  Start();
  Open(scenes::kRoom1);
  EXPECT_EQ(DataInicialization::coins(), earned);
}

TEST_F(JumperRoad, ATokenPickedUpShowsOnTheStatisticsScreen) {
  OpenGame();
  ASSERT_TRUE(Player().isLanded);
  // A token from the game's own item, hung where the character stands.
  auto token = LoadMinigameTemplate("Jumper/Templates/Token");
  ASSERT_NE(token, nullptr);
  const engine::Vector3 at = Player().transform().position() + engine::Vector3{0, -7.6f + 0.45f, 0};
  runtime->Instantiate(token->root(), at, engine::Quaternion{});
  ASSERT_TRUE(Until([&] { return GameServices::Prefs().GetFloat("Tokens", 0) == 1; }, 30));
  Tap("ButtonPause");
  Tap("ButtonPauseMenu");
  ASSERT_TRUE(ReachScene(kStartMenu, 120));
  Tap("ButtonStatistics");
  EXPECT_EQ(TextOf("TextTokens")->text(), "TOTAL TOKENS: 1");
  EXPECT_EQ(TextOf("TextCharacters")->text(), "CHARACTERS UNLOCKED: 1");
}

// Columns and items far behind are removed: a long run keeps the scene's size flat (each column made
// adds two objects, so forty landings would add some eighty).
TEST_F(JumperRoad, AnEndlessRunKeepsItsSceneSmall) {
  OpenGame();
  Controller().continues = 100;
  auto count = [&] {
    int objects = 0;
    for (engine::GameObject* top : runtime->ActiveScene().rootObjects())
      top->VisitTree(true, [&](const engine::GameObject&) { return ++objects, true; });
    return objects;
  };
  // A missed landing is continued on the last column, as the player would.
  auto jump = [&] {
    if (JumpToNextColumn()) return;
    ASSERT_TRUE(Until([&] { return FindAny("GameOverLayer")->activeSelf(); }, 600));
    Tap("ButtonContinue");
    ASSERT_TRUE(Until([&] { return Player().isLanded && StandsStill(); }, 240));
  };
  for (int i = 0; i < 3; ++i) jump();
  const int early = count();
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    jump();
  }
  EXPECT_GT(Controller().currentDistance, 30);
  EXPECT_LT(count(), early + 12);
}

}  // namespace
}  // namespace game
