// Points to level, the grant road of ActualizaXP and the reward table, on a house's data.
#include <gtest/gtest.h>

#include <limits>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/world/sonidos.h"
#include "game/progress/level_controller.h"
#include "game/progress/level_rewards.h"
#include "game/progress/level_rule.h"
#include "game/registry/game_start.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Checks how points turn into levels and what a level-up does. The rule, the reward table and the
// bar's fill are called directly, while ActualizaXP runs on a small house built by hand. GrantRoad
// wires a LevelController to house data, a panel, five reward slots and header texts, and counts
// level-up clips through an audio backend that otherwise forwards to the silent one. Its grant
// tests set points and level with Stand, call ActualizaXP, then read balances, captions, panel
// state and sound count. ResetAsNewProcess runs on both sides of each fixture test, because coins
// and language are static state.
TEST(LevelRule, EachLevelBeginsAtHundredTimesItsSquare) {
  // The pairs sit on both sides of a boundary: level 3 begins at 100 * 3 * 3 = 900, so 899 gives 2
  // and 900 gives 3. Negative points give level 0, and the rule does not stop at 100.
  const std::pair<int, int> cases[] = {
      {0, 0},         {99, 0},        {100, 1},       {399, 1},     {400, 2},     {899, 2},
      {900, 3},       {9999, 9},      {10000, 10},    {998000, 99}, {999999, 99}, {1000000, 100},
      {1000199, 100}, {1020099, 100}, {1020100, 101}, {-5, 0},
  };
  for (const auto& [points, level] : cases) EXPECT_EQ(LevelForPoints(points), level) << points;
  // The two functions must be inverse at each boundary: level 10 begins at 10000, so 10000 gives
  // 10 and 9999 gives 9. At level 1 the second check uses 99 points and expects level 0.
  for (int level = 1; level <= 101; ++level) {
    EXPECT_EQ(LevelForPoints(PointsForLevel(level)), level);
    EXPECT_EQ(LevelForPoints(PointsForLevel(level) - 1), level - 1);
  }
}

// The silent device, counting the level-up clips it is asked to play.
class LevelUpCounter final : public engine::AudioBackend {
 public:
  // The count belongs to the fixture and is held by reference, so a test can read it after the
  // backend has moved into the audio system.
  explicit LevelUpCounter(int& plays) : plays_(plays) {}
  bool isSilent() const override { return true; }
  Voice Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop) override {
    // The match is on part of the clip's name; other clips and a null clip are passed on
    // uncounted.
    if (clip && clip->name().find("levelUp") != std::string::npos) ++plays_;
    return silent_.Play(clip, volume, loop);
  }
  void Stop(Voice voice) override { silent_.Stop(voice); }
  void Pause(Voice voice) override { silent_.Pause(voice); }
  void Resume(Voice voice) override { silent_.Resume(voice); }
  void SetVolume(Voice voice, float volume) override { silent_.SetVolume(voice, volume); }
  void SetLoop(Voice voice, bool loop) override { silent_.SetLoop(voice, loop); }
  bool IsPlaying(Voice voice) const override { return silent_.IsPlaying(voice); }
  void Advance(double seconds) override { silent_.Advance(seconds); }

 private:
  int& plays_;
  engine::SilentAudioBackend silent_;
};

// A house's level controller with its house data, the header's level counter and title, and the kept
// sound manager.
class GrantRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAsNewProcess();
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    CurrentLanguage::Change("English");
    // The counting backend is in place before the sound manager is added and InicializaBocinas
    // runs.
    engine::AudioSystem::Install(runtime).SetBackend(std::make_unique<LevelUpCounter>(sounds));
    auto& database = runtime.CreateObject("Database");
    runtime.DontDestroyOnLoad(database);
    Lenguajes::sonido() = Lenguajes::efectos() = true;
    AddSoundManager(runtime.ActiveScene(), database).InicializaBocinas();
    // The controller is handed neither shownLevel nor title, so the Canvas tag, the object names
    // and the nesting are what ties them to it. Renaming one here can break the header checks.
    auto& canvas = runtime.CreateObject("Canvas");
    canvas.SetTag("Canvas");
    auto& band = runtime.CreateObject("BarraNivel",
                                      &runtime.CreateObject("CoinsPanel", &canvas.transform()).transform());
    shownLevel = &runtime.CreateObject("TMPTextLVL", &band.transform()).AddComponent<engine::Text>();
    title = &runtime.CreateObject("LevelName", &band.transform()).AddComponent<engine::Text>();
    data = &runtime.CreateObject("Managers").AddComponent<DataInicialization>();
    level = &runtime.CreateObject("LevelController").AddComponent<LevelController>();
    auto& panel = runtime.CreateObject("PanelSubesDeNivel");
    panel.SetActive(false);
    level->panelSubesDeNivel = &panel;
    // The arrays count from 0 while the names and Caption count from 1: Caption(3) reads
    // descripcionRecompensa[2]. Each slot object carries both the picture and the text of its
    // reward.
    for (int k = 0; k < 5; ++k) {
      auto& slot = runtime.CreateObject("Slot" + std::to_string(k + 1));
      level->recompensasSlots[k] = &slot;
      level->recompensa[k] = &slot.AddComponent<engine::Image>();
      level->descripcionRecompensa[k] = &slot.AddComponent<engine::Text>();
    }
    auto& notice = runtime.CreateObject("Aviso");
    notice.SetActive(false);
    level->notificationBox = &notice;
    level->notifBoxText = &notice.AddComponent<engine::Text>();
    runtime.Step();
  }
  void TearDown() override { ResetAsNewProcess(); }
  // Writes points and level straight into the house data, so no level-up runs here and the two may
  // disagree on purpose. Both balances go to zero, so what a test reads afterwards is exactly what
  // its own calls paid.
  void Stand(int puntos, int nivel) {
    v().puntos = puntos, v().nivel = nivel, v().premiumCoins = 0;
    DataInicialization::coins() = 0;
  }
  DataInicialization& v() const { return *data; }
  static int Coins() { return DataInicialization::coins(); }
  bool PanelOpen() const { return level->panelSubesDeNivel->activeSelf(); }
  std::string Caption(int slot) const { return level->descripcionRecompensa[slot - 1]->text(); }

  engine::Runtime runtime;
  DataInicialization* data = nullptr;
  LevelController* level = nullptr;
  engine::Text* shownLevel = nullptr;
  engine::Text* title = nullptr;
  int sounds = 0;
};

// At 10 points the rule alone would say level 0 although the stored level is 1. Passing 100 points
// on the way to 399 must therefore neither lower the stored level nor count as a level-up. Point
// 400 is the first real one: the next goal becomes 100 * 3 * 3 = 900, and puntosBase is the width
// of the level, 900 - 400 = 500.
TEST_F(GrantRoad, LevelOneStaysQuietBelowFourHundredThenLevelsUpOnce) {
  Stand(10, 1);
  for (int i = 0; i < 389; ++i) level->ActualizaXP(1);
  EXPECT_EQ(v().puntos, 399);
  EXPECT_EQ(v().nivel, 1);
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(v().puntosMeta, 400);
  level->ActualizaXP(1);
  EXPECT_EQ(v().nivel, 2);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(Coins(), 2000);
  EXPECT_EQ(v().premiumCoins, 10);
  EXPECT_EQ(v().puntosMeta, 900);
  EXPECT_EQ(v().puntosBase, 500);
  EXPECT_EQ(shownLevel->text(), "2");  // the header shows the new level, then the title reads it
  EXPECT_EQ(title->text(), "Newbie!");
  // Twelve frames must end before the delayed sound and twenty-four after it, so these counts
  // depend on the frame length and on the delay.
  runtime.RunFrames(12);
  EXPECT_EQ(sounds, 0);  // the sound comes 0.3 s after
  runtime.RunFrames(12);
  EXPECT_EQ(sounds, 1);
}

// 350 + 600 = 950 lies between 900 and 1600, so the level is 3. Only level 3's 1500 coins and 3
// star coins arrive; the 2000 and 10 of level 2 are skipped.
TEST_F(GrantRoad, ALargeGrantLevelsUpOnceStraightToTheFinalLevelAndPaysOnlyThat) {
  Stand(350, 1);
  level->ActualizaXP(600);  // 950 points: level 3, passing level 2
  EXPECT_EQ(v().nivel, 3);
  EXPECT_EQ(Coins(), 1500);
  EXPECT_EQ(v().premiumCoins, 3);
  EXPECT_EQ(shownLevel->text(), "3");
  runtime.RunFrames(30);
  EXPECT_EQ(sounds, 1);
}

// Each grant crosses one boundary, 400 and then 900, so both rewards are paid although the panel
// never closed in between. The captions keep only the latest reward.
TEST_F(GrantRoad, ASecondLevelUpWithThePanelOpenRewritesItAndSoundsAgain) {
  Stand(390, 1);
  level->ActualizaXP(10);
  level->ActualizaXP(500);  // 900: level 3 while the panel of level 2 is open
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(Caption(3), "x1500");
  EXPECT_EQ(Coins(), 2000 + 1500);
  runtime.RunFrames(30);
  EXPECT_EQ(sounds, 2);
}

// Whether points are still taken is decided on the total before the grant: 1000199 still accepts
// all 150, while 1000349 accepts nothing. Level 101 would need 1020100 points, so no level-up
// happens.
TEST_F(GrantRoad, TheCapTakesOneLastGrantInFullThenNothing) {
  Stand(1000199, 100);
  level->ActualizaXP(150);
  EXPECT_EQ(v().puntos, 1000349);
  level->ActualizaXP(150);
  EXPECT_EQ(v().puntos, 1000349);
  EXPECT_EQ(v().nivel, 100);
  EXPECT_EQ(v().puntosMeta, 1020100);
  EXPECT_FALSE(PanelOpen());
}

// 1030000 points pass 1020100, the start of level 101. The table ends at 100, so the level, the
// panel and the next goal still change while both balances stay at zero.
TEST_F(GrantRoad, AboveLevelHundredTheLevelUpRunsButPaysNothing) {
  Stand(1000000, 100);
  level->ActualizaXP(30000);
  EXPECT_EQ(v().nivel, 101);
  EXPECT_TRUE(PanelOpen());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(v().premiumCoins, 0);
  EXPECT_EQ(v().puntosMeta, 100 * 102 * 102);
}

// The level is worked out again from the total on each accepted grant, even one of zero: 950
// points give 3, which differs from the stored 1 and so runs a level-up.
TEST_F(GrantRoad, AGrantOfZeroMendsAStoredLevelThatDisagreesWithThePoints) {
  Stand(950, 1);
  level->ActualizaXP(0);
  EXPECT_EQ(v().puntos, 950);
  EXPECT_EQ(v().nivel, 3);
  EXPECT_TRUE(PanelOpen());
}

// The plain sum would exceed the range of int, so the total must stop at the maximum. That total
// is level 4634, whose next goal of 100 * 4635 * 4635 = 2148322500 does not fit either, which is
// why puntosMeta is checked for staying positive.
TEST_F(GrantRoad, AHugePaidInSumDoesNotWrapTheTotal) {
  Stand(1000000, 100);
  level->ActualizaXP(std::numeric_limits<int>::max());
  EXPECT_EQ(v().puntos, std::numeric_limits<int>::max());
  EXPECT_GT(v().nivel, 100);
  EXPECT_GT(v().puntosMeta, 0);
}

TEST_F(GrantRoad, EveryRowShowsAsCaptionsExactlyWhatItPays) {
  for (int lvl = 1; lvl <= kRewardLevels; ++lvl) {
    const LevelReward row = *RewardForLevel(lvl);
    // Clears the balances left by the previous row; EligeRecompensas gets its level as an argument
    // and does not need the stored one.
    Stand(0, 0);
    level->EligeRecompensas(lvl);
    EXPECT_EQ(Coins(), row.coins) << lvl;
    EXPECT_EQ(v().premiumCoins, row.starCoins) << lvl;
    const bool coinsFirst = row.layout == LevelReward::Layout::kCoinsStarCoins ||
                            row.layout == LevelReward::Layout::kCoinsStarCoinsKey;
    const bool keyed = row.key != LevelReward::KeyCaption::kNone;
    // Star coins normally take slot 2 and coins slot 3; a key then takes slot 3 and pushes the
    // coins to 4. In the coins-first layouts coins take 2 and star coins 3, leaving 4 for the key.
    // In both cases slot 4 is active only when there is a key.
    const int coinSlot = coinsFirst ? 2 : keyed ? 4 : 3;
    const int starSlot = coinsFirst ? 3 : 2;
    EXPECT_EQ(Caption(coinSlot), "x" + std::to_string(row.coins)) << lvl;
    EXPECT_EQ(Caption(starSlot), "x" + std::to_string(row.starCoins)) << lvl;
    EXPECT_EQ(Caption(1), "") << lvl;
    EXPECT_EQ(Caption(5), "") << lvl;
    EXPECT_FALSE(level->recompensasSlots[0]->activeSelf());
    EXPECT_EQ(level->recompensasSlots[3]->activeSelf(), keyed) << lvl;
  }
}

TEST(LevelRewards, LevelsSeventyOneToNinetyFiveFollowTheirRuleAndTheTailIsFixed) {
  for (int lvl = 71; lvl <= 95; ++lvl) {
    // Coins grow by 500 a level, star coins by one every five levels through integer division:
    // level 75 gives 10000 and 15, level 76 gives 10500 and 16, level 95 gives 20000 and 19.
    EXPECT_EQ(RewardForLevel(lvl)->coins, 8000 + 500 * (lvl - 71)) << lvl;
    EXPECT_EQ(RewardForLevel(lvl)->starCoins, 15 + (lvl - 71) / 5) << lvl;
  }
  for (int lvl = 96; lvl <= 99; ++lvl) EXPECT_EQ(RewardForLevel(lvl)->coins, 20000);
  EXPECT_EQ(RewardForLevel(100)->coins, 50000);
  EXPECT_EQ(RewardForLevel(100)->starCoins, 50);
  EXPECT_FALSE(RewardForLevel(0));
  EXPECT_FALSE(RewardForLevel(101));
  // The two open amounts, chosen as the larger reading.
  EXPECT_EQ(RewardForLevel(10)->coins, 5000);
  EXPECT_EQ(RewardForLevel(33)->coins, 6000);
  int keys = 0;
  // A total over the whole table catches a key added to or dropped from a row that no other test
  // names.
  for (int lvl = 1; lvl <= 100; ++lvl) keys += RewardForLevel(lvl)->key != LevelReward::KeyCaption::kNone;
  EXPECT_EQ(keys, 15);
}

TEST_F(GrantRoad, KeyLevelsShowTheKeyAndTheirUnlockNotice) {
  struct Case {
    int level;
    int keySlot;
    const char* caption;
    const char* notice;  // none: no notice
    int fontSize;        // 0: left as it was
  };
  const Case cases[] = {{4, 3, "Room", "You unlocked a new room!", 12},
                        {10, 3, "Garden", "You unlocked a new garden!", 0},
                        {55, 4, "Room", nullptr, 0},
                        {59, 4, "Room", nullptr, 0},
                        {70, 4, "Room", nullptr, 0},
                        {25, 4, "Room", "You unlocked a new room!", 12}};
  for (const Case& c : cases) {
    // All cases share one set of objects, so size, box and text are put back first. Otherwise
    // level 10, which must leave the size at 30, would still show the 12 set by level 4.
    for (auto& caption : level->descripcionRecompensa) caption->SetFontSize(30);
    level->notificationBox->SetActive(false);
    level->notifBoxText->SetText("");
    level->EligeRecompensas(c.level);
    EXPECT_EQ(Caption(c.keySlot), c.caption) << c.level;
    EXPECT_EQ(level->descripcionRecompensa[c.keySlot - 1]->fontSize(), c.fontSize ? c.fontSize : 30)
        << c.level;
    EXPECT_EQ(level->notificationBox->activeSelf(), c.notice != nullptr) << c.level;
    if (c.notice) {
      EXPECT_EQ(level->notifBoxText->text(), c.notice) << c.level;
    }
  }
}

TEST(LevelBar, FillsWithTheShareOfTheWayThroughTheLevel) {
  // The share is (points - start) / (next - start): 650 at level 2 gives 250 / 500 = 0.5. Ten
  // points at level 1 lie below that level's start of 100 and must give 0, not a negative fill.
  const std::tuple<int, int, float> cases[] = {
      {400, 2, 0.0f}, {650, 2, 0.5f}, {899, 2, 499.0f / 500},
      {10, 1, 0.0f},  {250, 1, 0.5f}, {1000349, 100, 349.0f / 20100},
  };
  for (const auto& [points, lvl, fill] : cases)
    EXPECT_FLOAT_EQ(LevelBarController::FillFor(points, lvl, PointsForLevel(lvl + 1)), fill) << points;
}

}  // namespace
}  // namespace game
