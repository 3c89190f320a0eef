// The jumper's game scene played through its real objects: the landings' scoring and streaks, the
// levels, the power-ups, the continues and best scores, the character's jump and landings, the items,
// and the coins kept on every way out of the game.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/operations.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/store/preference_store.h"
#include "engine/time/time_state.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/jumper/jumper_scenes.h"
#include "game/minigames/jumper/zlp_game_controller.h"
#include "game/minigames/jumper/zlp_player.h"
#include "game/minigames/template_loading.h"
#include "tests/game/minigames/jumper/jumper_fixture.h"

namespace game {
namespace {

using namespace Zintaloop;

// Talks to the game mostly through its own messages, so a rule can be checked with exact distances
// instead of waiting for a jump to land there.
class JumperGame : public JumperFixture {
 protected:
  engine::PreferenceStore& Prefs() { return GameServices::Prefs(); }

  // The column's scoring message as the character passes it on, with the character at `distance` from
  // the column's middle; then the character is back where it stood.
  void LandAt(engine::GameObject& column, float distance) {
    engine::Transform& body = Player().transform();
    const engine::Vector3 stood = body.position(), at = column.transform().position();
    // Only the horizontal distance changes, and no frame runs before the character is put back, so
    // the game never moves on from the borrowed position.
    body.SetPosition({at.x + distance, stood.y, 0});
    engine::SendOperation(Controller().gameObject(), "ChangeScore", engine::Ref<engine::GameObject>(&column));
    engine::SendOperation(column, "NoBonus");  // paid, as after a landing
    body.SetPosition(stood);
  }

  std::string BonusLabel() const {
    return FindAny("BonusText")->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text();
  }

  // The game-over state follows the death with a delay, so this returns once the menu's state is
  // reached, not right after the message.
  void Die() {
    engine::SendOperation(Player().gameObject(), "Die");
    ASSERT_TRUE(Until([&] { return Controller().isGameOver; }, 60));
  }

  // Down and up get a step each, so the game has a frame in which the key is held and another in
  // which it is released.
  void Press(engine::KeyCode key) {
    input->Inject([key](engine::InputState& state) { state.KeyDown(key); });
    runtime->Step();
    input->Inject([key](engine::InputState& state) { state.KeyUp(key); });
    runtime->Step();
  }
};

TEST_F(JumperGame, LandingsScoreByTheirRowWithTheStreakMultiplyingPerfectOnes) {
  OpenGame();
  ZLPGameController& c = Controller();
  engine::GameObject& column = *NextColumn();
  const int coins = DataInicialization::coins();
  struct Case {
    float distance;
    int score, streak;
    std::string label;
  };
  // The streak multiplies the perfect row's 100: 100, then 200 for a total of 300, then 300 for
  // 600. The landing at 0.4 adds a plain 50 and resets the streak. The one at 1.5 adds nothing, so
  // the label still shows the +50 of the landing before.
  const Case cases[] = {
      {0.1f, 100, 1, "+100"}, {0.05f, 300, 2, "+200 2X"}, {0.0f, 600, 3, "+300 3X"},
      {0.4f, 650, 0, "+50"},  {1.5f, 650, 0, "+50"},  // outside every row: coins and distance only
  };
  int landings = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.distance);
    LandAt(column, k.distance);
    ++landings;
    EXPECT_EQ(c.score, k.score);
    EXPECT_EQ(c.currentStreak, k.streak);
    EXPECT_EQ(BonusLabel(), k.label);
    EXPECT_EQ(c.currentDistance, landings);
    // Coins and distance are paid for each landing alike, whatever row it falls in.
    EXPECT_EQ(DataInicialization::coins(), coins + landings * c.rewardCoin);
    EXPECT_EQ(TextOf("TextRunScore")->text(), std::to_string(k.score));
  }
  // The record keeps the streak of three although the current streak has gone back to 0.
  EXPECT_EQ(Prefs().GetInt("LongestStreak"), 3);
  // A wide row placed before a narrow one hides it; row 0 stays the perfect one.
  c.landingBonuses = {{0.2f, 100}, {0.9f, 20}, {0.5f, 50}};
  // At 0.4 the 0.9 row is met before the 0.5 row, so 20 is added to 650; the 0.5 row would have
  // made it 700.
  LandAt(column, 0.4f);
  EXPECT_EQ(c.score, 670);
}

TEST_F(JumperGame, LevelsComeOneAtATimeAndTheHeightsStayWithinTheirBounds) {
  OpenGame();
  ZLPGameController& c = Controller();
  engine::GameObject& column = *NextColumn();
  // With a single row, a landing in the middle is a perfect one with a streak of 1, so exactly
  // 2500 is gained.
  c.landingBonuses = {{0.5f, 2500}};
  c.movingColumnChance = 0.1f;
  LandAt(column, 0);  // 2 500 gained: one level, 1 500 left
  EXPECT_EQ(c.levelProgress, 1500);
  EXPECT_FLOAT_EQ(c.columnHeightRange.x, -4);
  EXPECT_FLOAT_EQ(c.columnHeightRange.y, 0.2f);
  EXPECT_FLOAT_EQ(c.movingColumnChance, 0.15f);
  // Rows worth nothing leave the level progress to the loop alone.
  c.landingBonuses = {{0.5f, 0}};
  for (int landing = 0; landing < 6; ++landing) {  // the waiting levels, one a landing
    // Each round adds the 1000 that one level uses up, so 1500 becomes 2500 and then 1500 again.
    // If a landing took two levels at once, the remainder would come out lower.
    c.levelProgress += 1000;
    LandAt(column, 0);
  }
  EXPECT_EQ(c.levelProgress, 1500);
  EXPECT_FLOAT_EQ(c.columnHeightRange.x, -4);
  EXPECT_FLOAT_EQ(c.columnHeightRange.y, 1);
  // One level added 0.05, so six more take 0.15 to 0.45, while the upper height has stopped at 1.
  EXPECT_NEAR(c.movingColumnChance, 0.45f, 1e-5f);
}

TEST_F(JumperGame, ARenewedPowerUpRunsOnceAndCountsTwice) {
  OpenGame();
  ZLPGameController& c = Controller();
  Prefs().SetInt("LongestPowerup", 0);
  engine::SendOperation(c.gameObject(), "ActivatePowerup", 0.0);
  EXPECT_EQ(c.scoreMultiplier, 2);
  EXPECT_TRUE(FindAny("PowerupIcon")->activeSelf());
  // Paused, the power-up holds its time.
  Tap("ButtonPause");
  // The remaining time is read after the pause begins; three seconds' worth of frames must then
  // leave it untouched.
  const float left = c.powerups[0].duration;
  runtime->RunFrames(3 * 60);
  EXPECT_FLOAT_EQ(c.powerups[0].duration, left);
  Tap("ButtonResume");
  runtime->RunFrames(5 * 60);
  engine::SendOperation(c.gameObject(), "ActivatePowerup", 0.0);  // renewed to its full ten seconds
  // The renewal already counts the first use; the second is counted when the time runs out.
  EXPECT_EQ(c.totalPowerups, 1);
  runtime->RunFrames(9 * 60);
  // Fourteen seconds of play after the first activation, the multiplier still holds. Without the
  // renewal it would have ended at ten.
  EXPECT_EQ(c.scoreMultiplier, 2);
  ASSERT_TRUE(Until([&] { return c.scoreMultiplier == 1; }, 2 * 60));
  EXPECT_EQ(c.totalPowerups, 2);
  EXPECT_EQ(Prefs().GetInt("LongestPowerup"), 1);
  EXPECT_FALSE(FindAny("PowerupIcon")->activeSelf());
}

TEST_F(JumperGame, GameOverEndsTheRunningPowerUpsAndStoresTheStatistics) {
  OpenGame();
  ZLPGameController& c = Controller();
  engine::SendOperation(c.gameObject(), "ActivatePowerup", 0.0);
  LandAt(*NextColumn(), 0.4f);
  // Sent directly because Die() would wait for the game-over state, and the checks below look at
  // the moments before it.
  engine::SendOperation(Player().gameObject(), "Die");
  runtime->RunFrames(2);
  EXPECT_EQ(c.scoreMultiplier, 1);
  EXPECT_EQ(Prefs().GetInt("TotalPowerups"), 0);  // stored before the power-up had run out
  EXPECT_EQ(Prefs().GetInt("LongestDistance"), 1);
  EXPECT_FALSE(c.isGameOver);  // half a second of game time first
  ASSERT_TRUE(Until([&] { return c.isGameOver; }, 60));
  // The controller's own count reaches 1 once the power-up has ended, after the 0 was stored.
  EXPECT_EQ(c.totalPowerups, 1);
}

TEST_F(JumperGame, OneContinueThenNoneAndTheBestScorePerScene) {
  runtime.reset();
  // A fresh runtime is started here so that the second name can be registered first; OpenGame()
  // then finds it running and keeps it.
  Start();
  // The same game under a second name keeps a best score of its own.
  runtime->RegisterScene("ZintaloopGameNight", BuildGameScene);
  OpenGame();
  ZLPGameController& c = Controller();
  LandAt(*NextColumn(), 0);
  Die();
  EXPECT_EQ(TextOf("TextScore")->text(), "SCORE 100");
  EXPECT_EQ(TextOf("TextHighScore")->text(), "HIGH SCORE 100");
  ASSERT_TRUE(FindAny("ButtonContinue")->activeSelf());
  Tap("ButtonContinue");
  EXPECT_FALSE(c.isGameOver);
  // Continuing brings the character back to the column it last landed on, so the wait is for it to
  // become that column's child again.
  ASSERT_TRUE(Until([&] { return Player().transform().parent() == &c.lastLandedObject->transform(); }, 240));
  EXPECT_FALSE(Player().isDead);
  Die();
  EXPECT_FALSE(FindAny("ButtonContinue")->activeSelf());
  // Called directly, since the hidden button can no longer be tapped; the game must stay over.
  c.Continue();  // none left
  EXPECT_TRUE(c.isGameOver);
  EXPECT_EQ(Prefs().GetInt(std::string(kGameScene) + "HighScore"), 100);

  runtime->LoadScene("ZintaloopGameNight");
  runtime->RunFrames(3);
  Tap("ButtonResume");
  Die();
  // The best score is stored under the scene's name plus "HighScore". No landing was made in this
  // scene, so it shows 0, and the 100 of the first scene is left alone.
  EXPECT_EQ(TextOf("TextHighScore")->text(), "HIGH SCORE 0");
  EXPECT_EQ(Prefs().GetInt(std::string(kGameScene) + "HighScore"), 100);
}

TEST_F(JumperGame, TheChargeAndTheRelease) {
  OpenGame();
  ZLPPlayer& p = Player();
  auto* body = p.gameObject().GetComponent<engine::Rigidbody2D>();
  // A release on the column without a jump start does nothing.
  engine::SendOperation(p.gameObject(), "EndJump");
  EXPECT_TRUE(p.isLanded);
  // A tap of a tenth of a second: about 3 up and 4 forward.
  HoldAndRelease(3);
  EXPECT_FALSE(p.isLanded);
  EXPECT_NEAR(body->velocity().x, 4, 0.01f);
  // The hold ends within a quarter unit below the target or at the first frame past it, hence the
  // wide tolerance.
  EXPECT_NEAR(p.jumpPower, 3, 0.5f);
  // In the air: a jump start only takes the automatic release, a release does nothing.
  engine::SendOperation(p.gameObject(), "StartJump", false);
  EXPECT_FALSE(p.startJump);
  EXPECT_FALSE(p.autoJump);
  ASSERT_TRUE(Until([&] { return p.isLanded; }, 240));
  // Held without the automatic release, the charge stays full until let go.
  engine::SendOperation(p.gameObject(), "StartJump", false);
  // Each jump start begins from an empty charge, so nothing is left over from the earlier tap.
  EXPECT_EQ(p.jumpPower, 0);
  runtime->RunFrames(60);
  EXPECT_TRUE(p.startJump);
  EXPECT_GE(p.jumpPower, 20);
  engine::SendOperation(p.gameObject(), "EndJump");
  EXPECT_FALSE(p.isLanded);
  // The charge becomes the upward speed; a full charge of about 20 must leave the column at nearly
  // that speed.
  EXPECT_GE(body->velocity().y, 19);
}

TEST_F(JumperGame, WithTheAutomaticReleaseAFullChargeLaunchesTheFrameAfter) {
  OpenGame();
  ZLPPlayer& p = Player();
  engine::SendOperation(p.gameObject(), "StartJump", true);
  // Reaching the full charge does not launch in the same frame: the jump is still being held here,
  // and the next step lets go.
  ASSERT_TRUE(Until([&] { return p.jumpPower >= p.jumpChargeMax; }, 120));
  EXPECT_TRUE(p.startJump);
  runtime->Step();
  EXPECT_FALSE(p.startJump);
  EXPECT_FALSE(p.isLanded);
}

TEST_F(JumperGame, AContactBelowTheColumnsFootNeitherLandsNorScores) {
  OpenGame();
  engine::GameObject& column = *NextColumn();
  ZLPPlayer& p = Player();
  // The character rides as a child of its column, so it is detached first; the parent check at the
  // end would otherwise start from an old landing.
  p.transform().SetParent(nullptr, true);
  const engine::Vector3 foot = column.transform().position();
  // Starts 1.3 units before the column and half a unit below its foot. At a speed of 4, twenty
  // frames carry it about 1.33 units, far enough to meet the column from the side.
  p.transform().SetPosition({foot.x - 1.3f, foot.y - 0.5f, 0});
  p.gameObject().GetComponent<engine::Rigidbody2D>()->SetVelocity({4, 0});
  p.isLanded = false;
  const int distance = Controller().currentDistance;
  runtime->RunFrames(20);
  EXPECT_FALSE(p.isLanded);
  EXPECT_EQ(Controller().currentDistance, distance);
  EXPECT_NE(p.transform().parent(), &column.transform());
}

TEST_F(JumperGame, ABounceOnTheSameColumnScoresOnce) {
  OpenGame();
  ASSERT_TRUE(JumpToNextColumn());
  // The column the game starts on is not counted, so the first real jump makes the distance 1.
  EXPECT_EQ(Controller().currentDistance, 1);
  HoldAndRelease(2);  // a hop that comes down on the same top
  // Waiting for the take-off first matters: a character still marked as landed would satisfy the
  // next wait at once.
  ASSERT_TRUE(Until([&] { return !Player().isLanded; }, 10));
  ASSERT_TRUE(Until([&] { return Player().isLanded; }, 120));
  EXPECT_EQ(Controller().currentDistance, 1);
}

TEST_F(JumperGame, ItemsCountOnlyThePlayersTouchAndTheirSetCounter) {
  OpenGame();
  auto token = LoadMinigameTemplate("Jumper/Templates/Token");
  ASSERT_NE(token, nullptr);
  const engine::Vector3 feet = Player().transform().position();
  const engine::Vector3 overPlayer = feet + engine::Vector3{0, -7.6f + 0.45f, 0};
  struct Case {
    const char* what;
    std::string tag;
    float value;
    bool collected;
    float tokens;
  };
  // The order counts, because the token total carries over: an untouched item and a collected one
  // of value 0 both leave it at 0, and the last raises it to 1.
  const Case cases[] = {{"another tag", "Untagged", 1, false, 0},
                        {"value 0", "Player", 0, true, 0},
                        {"a token", "Player", 1, true, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Player().gameObject().SetTag(k.tag);
    engine::GameObject& item = runtime->Instantiate(token->root(), overPlayer, engine::Quaternion{});
    item.GetComponent<ZLPItem>()->playerPrefsValue = k.value;
    // The reference reads as null once the item is destroyed, which is how a collected item is
    // told from one still lying there.
    engine::Ref<engine::GameObject> ref = &item;
    runtime->RunFrames(5);
    EXPECT_EQ(ref.Get() == nullptr, k.collected);
    EXPECT_EQ(Prefs().GetFloat("Tokens", 0), k.tokens);
    // An item left behind would be picked up in the next case, when the character has its "Player"
    // tag back.
    if (engine::GameObject* left = ref.Get()) runtime->Destroy(*left);
    runtime->RunFrames(1);
  }
}

TEST_F(JumperGame, APowerUpItemStartsItsPowerUpWhenTheCharacterTouchesIt) {
  OpenGame();
  auto powerup = LoadMinigameTemplate("Jumper/Templates/Powerup");
  ASSERT_NE(powerup, nullptr);
  const engine::Vector3 overPlayer = Player().transform().position() + engine::Vector3{0, -7.6f + 0.45f, 0};
  runtime->Instantiate(powerup->root(), overPlayer, engine::Quaternion{});
  // The touch alone has to start it, as no activation message is sent here.
  ASSERT_TRUE(Until([&] { return Controller().scoreMultiplier == 2; }, 10));
  EXPECT_TRUE(FindAny("PowerupIcon")->activeSelf());
  EXPECT_EQ(Prefs().GetFloat("Tokens", 0), 0);
}

TEST_F(JumperGame, ARescaleToTheCurrentScaleKeepsItAndEndsAfterASecond) {
  OpenGame();
  ZLPPlayer& p = Player();
  engine::SendOperation(Controller().gameObject(), "RescalePlayer", 1.0);
  runtime->RunFrames(30);
  EXPECT_FLOAT_EQ(p.transform().localScale().x, 1);
  // Sent half a second into the first rescale, so the later one must decide the final size.
  engine::SendOperation(Controller().gameObject(), "RescalePlayer", 0.5);
  runtime->RunFrames(30);
  // Halfway through its second the scale is still on its way down; sixty more frames take it past
  // the end.
  EXPECT_GT(p.transform().localScale().x, 0.5f);
  runtime->RunFrames(60);
  EXPECT_FLOAT_EQ(p.transform().localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(p.transform().localScale().y, 0.5f);
}

// Every way out of the game scene stores the run's coins first.
TEST_F(JumperGame, EveryWayOutKeepsTheRunsCoins) {
  struct Way {
    const char* name;
    std::function<void()> leave;
    std::string_view scene;
  };
  // The empty scene name in the last row stands for the city, whose path is asked for when the
  // arrival is checked.
  const Way ways[] = {
      {"LoadLevel", [this] { Tap("ButtonPause"), Tap("ButtonPauseMenu"); }, kStartMenu},
      {"RestartLevel", [this] { Tap("ButtonPause"), Tap("ButtonPauseRestart"); }, kGameScene},
      {"Restart", [this] { Die(), Press(engine::KeyCode::kReturn); }, kGameScene},
      {"MainMenu", [this] { Die(), Press(engine::KeyCode::kEscape); }, kStartMenu},
      {"GoToCity",
       [this] {
         Tap("ButtonPause"), Tap("ButtonPauseMenu");
         ASSERT_TRUE(ReachScene(kStartMenu, 60));
         Tap("ButtonCity");
       },
       ""},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // The runtime is kept between the ways, so each round loads the game afresh from wherever the
    // last one ended.
    OpenGame();
    const int before = StoredRecord().Coins;
    LandAt(*NextColumn(), 0);
    const int live = DataInicialization::coins();
    // Makes sure there are coins not yet stored; without them the comparison after leaving would
    // prove nothing.
    ASSERT_GT(live, before);
    way.leave();
    ASSERT_TRUE(ReachScene(way.scene.empty() ? std::string_view(ItemDB::cityPath()) : way.scene, 300));
    EXPECT_EQ(StoredRecord().Coins, live);
    // The game scene opens paused, so its time stands still until resumed. Other scenes must run
    // at normal speed, even when left from the pause menu.
    EXPECT_EQ(engine::Time::timeScale(), way.scene == kGameScene ? 0 : 1);
  }
}

// A stored save that does not read keeps its text (the step logs it), and the way out still leads on.
TEST_F(JumperGame, AnUnreadableSaveStaysAsItWasAndTheSceneStillChanges) {
  OpenGame();
  // Replaced only once the game is open, so the unreadable text is met on the way out and not
  // while loading.
  Prefs().SetString("SaveData", "not a save");
  engine::LogCapture log;
  Tap("ButtonPause");
  Tap("ButtonPauseMenu");
  ASSERT_TRUE(ReachScene(kStartMenu, 60));
  EXPECT_EQ(Prefs().GetString("SaveData"), "not a save");
  EXPECT_TRUE(log.Contains("cannot read the stored save"));
}

TEST_F(JumperGame, ABadStoredCharacterAndBadMessagesAreLoggedAndTheGameGoesOn) {
  // An index beyond the last character has to fall back to the first. It is stored before the
  // scene opens, since the choice is read at its start.
  Prefs().SetInt("CurrentPlayer", 9);
  engine::LogCapture log;
  OpenGame();
  EXPECT_EQ(Controller().currentPlayer, 0);
  EXPECT_TRUE(Controller().playerObjects[0]->activeSelf());
  EXPECT_EQ(engine::SendOperation(Controller().gameObject(), "Fly"), engine::Delivery::kNoOperation);
  // The message exists but takes the column object, so a number is refused as a wrong argument,
  // unlike the unknown "Fly".
  EXPECT_EQ(engine::SendOperation(Controller().gameObject(), "ChangeScore", 3.0),
            engine::Delivery::kWrongArgument);
  EXPECT_TRUE(log.Contains("\"Fly\""));
  EXPECT_TRUE(log.Contains("not delivered"));
  // After both refused messages the character still charges, flies and lands normally.
  EXPECT_TRUE(JumpToNextColumn());
  Prefs().SetString("CurrentPlayer", "Kitty");  // another type reads as absent
  OpenGame();
  EXPECT_EQ(Controller().currentPlayer, 0);
}

}  // namespace
}  // namespace game
