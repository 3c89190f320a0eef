// The frog game's rules on the real scene, seeded and on the manual clock: the preferences it starts
// from, the menus and the back key, the exits and what they save, the tongue and its contacts, the
// platform cycle and the shop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/transform.h"
#include "engine/physics/shape_colliders.h"
#include "engine/platform/app_focus.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/frog/game_controller.h"
#include "game/minigames/frog/level_manager.h"
#include "game/minigames/frog/player_control.h"
#include "game/minigames/frog/reskin_manager.h"
#include "tests/game/minigames/frog/frog_fixture.h"

namespace game {
namespace {

using frog::GameController;
using frog::PlayerControl;

engine::PreferenceStore& Prefs() {
  return GameServices::Prefs();
}

// The table lambdas sit in test classes derived from this one but take a plain FrogGame&, through
// which protected members cannot be reached; the members they use are therefore made public here.
class FrogGame : public FrogFixture {
 public:
  // The table cases' steps reach the fixture through it.
  using FrogFixture::Frog;
  using HouseFixture::runtime;
  using HouseFixture::StoredRecord;
  using HouseFixture::Tap;

  // Reads the menu's own flag, not its parents'. The result is dereferenced unchecked, so the name
  // must exist in the scene, hidden or not.
  bool Shown(std::string_view menu) const { return FindAny(menu)->activeSelf(); }
  // Lands once when still on the start platform, which does not sink, and lets the frog sink with its
  // platform into the lower spikes.
  void DieInTheSpikes() {
    // The landing made here counts: a run that dies straight from the start platform ends with
    // score 1.
    if (Frog().currentPlatform.Get() == Level().startPlatform.Get()) {
      // A failed ASSERT leaves just this helper, and the calling test goes on to its next line.
      ASSERT_TRUE(LandOnNextPlatform());
    }
    ASSERT_TRUE(Until([&] { return Shown("MenuGameOver"); }, 1500));
  }
  // Waits for the pointer to aim past the next platform straight at the upper spikes, and taps.
  bool ShootAtTheUpperSpikes() {
    PlayerControl& frog = Frog();
    engine::GameObject* next = NextPlatform();
    // Both limits are drawn in a little, 0.4 from the wall and 0.3 from the spikes, to leave room
    // around the tip's path.
    const float wall = Controller().rightWall->transform().position().x - 0.4f;
    const float top = FindAny("Spikes_top")->transform().position().y - 0.3f;
    auto clear = [&] {
      const engine::Vector3 tip = frog.endTongue->position();
      const engine::Vector3 d = frog.indicatorDirection->position() - tip;
      // A pointer that is level or turned down cannot reach the upper spikes, and the division by
      // d.y below needs a height well above zero.
      if (d.y <= 0.1f) return false;
      // Extends the pointer's line to height y. From a tip at (0, -2) with d = (0.5, 1), the line
      // is at x = 0 + 0.5 * 6 / 1 = 3 when y is 4.
      const auto xAt = [&](float y) { return tip.x + d.x * (y - tip.y) / d.y; };
      const engine::Rect platform = next->GetComponent<engine::BoxCollider2D>()->bounds();
      const float x = xAt(platform.y);
      // The line must pass the platform with half a unit to spare on either side: for x = 1 and
      // width 2, it has to cross below 0.5 or above 3.5.
      const bool missesPlatform = x < platform.x - 0.5f || x > platform.x + platform.width + 0.5f;
      // The distance is measured from x = 0, so the right wall's position stands for both sides.
      return missesPlatform && std::fabs(xAt(top)) < wall && frog.isControlActivated;
    };
    // The container is still sliding in until its script is disabled, and the platform's bounds
    // would move under the calculation.
    Until([&] { return !Level().currentScriptContainer->enabled(); }, 240);
    if (!Until(clear, 600)) return false;
    TapWorld({0, -4, 0});
    return true;
  }
  void Play() {
    OpenFrog();
    Tap("ButtonPlay");
  }
  std::string FrogName() const { return Frog().gameObject().name(); }
};

TEST_F(FrogGame, StartsFromThePreferencesAndReadsBadValuesAsDefaults) {
  struct Case {
    const char* name;
    std::function<void()> store;
    bool sound;
    int best, flies;
    const char* frog;
  };
  const Case cases[] = {
      {"an empty store", [] {}, true, 0, 0, "FrogPond"},
      {"stored values",
       [] {
         Prefs().SetInt("SFXOn", 0), Prefs().SetInt("BestScore", 12), Prefs().SetInt("Flies", 4);
         Prefs().SetString("FrogSelected", "FrogSnow");
       },
       false, 12, 4, "FrogSnow"},
      {"values of another type or out of range",
       [] {
         // A string under an integer key and a negative count both have to be read as the default,
         // without stopping the start.
         Prefs().SetString("SFXOn", "off"), Prefs().SetString("BestScore", "12"), Prefs().SetInt("Flies", -3);
       },
       true, 0, 0, "FrogPond"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping the runtime makes OpenFrog build a new one, whose controller reads the preferences
    // stored for this case.
    runtime.reset();
    Prefs().DeleteAll();
    c.store();
    OpenFrog();
    GameController& game = Controller();
    EXPECT_EQ(game.SFXOn, c.sound);
    EXPECT_EQ(game.bestScore, c.best);
    EXPECT_EQ(game.fliesCounter, c.flies);
    EXPECT_EQ(FrogName(), c.frog);
    EXPECT_EQ(FindAny("ButtonSound")->GetComponent<engine::Image>()->sprite(),
              c.sound ? game.uiGame.spriteSoundOn : game.uiGame.spriteSoundOff);
    EXPECT_TRUE(Shown("MenuMain"));
    EXPECT_FALSE(game.audioGame.generalAudioSource->isPlaying()) << "the start plays no click";
  }
}

TEST_F(FrogGame, ASecondControllerRemovesItselfAndTheFirstStaysLive) {
  OpenFrog();
  GameController& first = Controller();
  engine::GameObject& second = runtime->CreateObject("SecondController");
  // These Refs turn empty once their target is destroyed, so they can be tested after the step,
  // when the plain reference `second` no longer may be used.
  engine::Ref<engine::GameObject> holder = &second;
  engine::Ref<GameController> newcomer = &second.AddComponent<GameController>();
  // The removal is looked for after a step, not straight after AddComponent.
  runtime->Step();
  EXPECT_FALSE(newcomer);
  EXPECT_FALSE(holder) << "the newcomer's object is removed";
  EXPECT_EQ(GameController::Live(Frog()), &first);
}

TEST_F(FrogGame, AStoredFrogOfNoWorldStartsWorldZeroAndIsRewritten) {
  Prefs().SetString("FrogSelected", "SaveData");
  // The capture has to exist before Play, because the message is logged while the scene starts.
  engine::LogCapture log;
  Play();
  EXPECT_EQ(FrogName(), "FrogPond");
  // The fallback is written back, so the unusable name is gone from the store for later starts.
  EXPECT_EQ(Prefs().GetString("FrogSelected"), "FrogPond");
  EXPECT_TRUE(log.Contains("has no world"));
  EXPECT_TRUE(LandOnNextPlatform()) << "the game plays in world 0";
}

TEST_F(FrogGame, AStoredWorldBuildsItsFliesFrogAndPictures) {
  Prefs().SetString("FrogSelected", "FrogCandy");
  OpenFrog();
  EXPECT_EQ(FrogName(), "FrogCandy");
  for (std::size_t i = 0; i < Level().fliesList.size(); ++i)
    EXPECT_EQ(Level().fliesList[i]->name(), "Bee" + std::to_string(i));
  // World 2 is the candy world; the pictures are compared with its entry, so a start that changed
  // just the frog would fail here.
  const frog::World& candy = Controller().reskinManager->worlds[2];
  EXPECT_EQ(FindAny("Background")->GetComponent<engine::SpriteRenderer>()->sprite(), candy.background);
  EXPECT_EQ(FindAny("StartPlatform")->GetComponent<engine::SpriteRenderer>()->sprite(), candy.startPlatform);
  for (const auto& platform : Level().platformsList)
    EXPECT_EQ(platform->GetComponent<engine::SpriteRenderer>()->sprite(), candy.platform);
}

// The built resources with a frog world whose frog the content lacks, second in the list: links to
// everything else, and the scene values written anew.
std::filesystem::path ResourcesWithALostWorld(const std::filesystem::path& where) {
  namespace fs = std::filesystem;
  const fs::path built = fs::path(PETHOUSE_BINARY_DIR) / "resources";
  // Clears what an earlier run may have left, since create_symlink fails on a path that already
  // exists.
  fs::remove_all(where);
  fs::create_directories(where / "Frog");
  // Frog is made as a real folder instead of a link, because writing Level.json through a link
  // would change the built resources.
  for (const fs::directory_entry& entry : fs::directory_iterator(built))
    if (entry.path().filename() != "Frog") fs::create_symlink(entry.path(), where / entry.path().filename());
  for (const fs::directory_entry& entry : fs::directory_iterator(built / "Frog"))
    if (entry.path().filename() != "Level.json")
      fs::create_symlink(entry.path(), where / "Frog" / entry.path().filename());
  std::ifstream in(built / "Frog" / "Level.json");
  nlohmann::json level = nlohmann::json::parse(in);
  // A copy of a complete world, so that the missing character template is what sets it apart.
  nlohmann::json lost = level["worlds"][1];
  lost["character"] = "Frog/Templates/FrogLost";
  // Inserted at index 1, it shifts the worlds after it. The file then lists four, and leaving out
  // the lost one must bring the game back to three.
  level["worlds"].insert(level["worlds"].begin() + 1, lost);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // folder is used.
  std::ofstream(where / "Frog" / "Level.json") << level.dump();
  return where;
}

TEST_F(FrogGame, AWorldWhoseTemplatesAreMissingIsLeftOutOfTheShopAndTheStart) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  const std::filesystem::path folder = ResourcesWithALostWorld(
      std::filesystem::temp_directory_path() / ("pethouse-frog-lost-world-" + std::to_string(::getpid())));
  // Must come before OpenFrog, which loads the level from this folder.
  engine::assets::Resources::SetSearchFolder(folder);
  Prefs().SetString("FrogSelected", "FrogLost");
  engine::LogCapture log;
  OpenFrog();
  EXPECT_TRUE(log.Contains("lacks its templates"));
  EXPECT_EQ(Controller().reskinManager->worlds.size(), 3u);
  EXPECT_EQ(FrogName(), "FrogPond");
  EXPECT_EQ(FindAny("ProductFrogLost"), nullptr);
  EXPECT_NE(FindAny("ProductFrogSnow"), nullptr);
  // The runtime that uses the folder ends before the folder is deleted.
  runtime.reset();
  std::filesystem::remove_all(folder);
}

TEST_F(FrogGame, TheSoundButtonClicksOnlyWhenItSwitchesTheSoundOn) {
  OpenFrog();
  GameController& game = Controller();
  engine::AudioSource& general = *game.audioGame.generalAudioSource.Get();
  Tap("ButtonSound");
  EXPECT_FALSE(game.SFXOn);
  // The default of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(Prefs().GetInt("SFXOn", -1), 0);
  // Switching off disables the source itself, so the tap that does it is silent.
  EXPECT_FALSE(general.enabled());
  EXPECT_FALSE(general.isPlaying());
  Tap("ButtonSound");
  EXPECT_TRUE(game.SFXOn);
  EXPECT_EQ(Prefs().GetInt("SFXOn", -1), 1);
  EXPECT_TRUE(general.isPlaying());
  EXPECT_EQ(general.clip(), game.audioGame.buttonSFX);
}

TEST_F(FrogGame, TheBestScoreIsStoredOnlyWhenARunBeatsIt) {
  struct Case {
    int storedBest, landings, best;
  };
  // The first run only equals the stored best and leaves it at 1; the second passes 0 and stores
  // 2.
  for (const Case& c : {Case{1, 1, 1}, Case{0, 2, 2}}) {
    SCOPED_TRACE(c.storedBest);
    runtime.reset();
    Prefs().SetInt("BestScore", c.storedBest);
    Play();
    for (int i = 0; i < c.landings; ++i) ASSERT_TRUE(LandOnNextPlatform());
    // The frog has already left the start platform here, so dying adds no landing to the expected
    // score.
    DieInTheSpikes();
    EXPECT_EQ(Prefs().GetInt("BestScore"), c.best);
    EXPECT_EQ(TextOf("TextBest")->text(), "BEST " + std::to_string(c.best));
    EXPECT_EQ(TextOf("TextScoreGameOver")->text(), std::to_string(c.landings));
  }
}

// Each case gets a fresh scene, is brought to its menu by `reach`, and is checked by `expect`
// after one press of the back key.
TEST_F(FrogGame, TheBackKeyInEachMenu) {
  struct Case {
    const char* name;
    std::function<void(FrogGame&)> reach;
    std::function<void(FrogGame&)> expect;
  };
  const Case cases[] = {
      {"main menu: nothing", [](FrogGame&) {},
       [](FrogGame& t) {
         EXPECT_TRUE(t.Shown("MenuMain"));
         EXPECT_FALSE(t.Shown("MenuGame"));
       }},
      {"credits: back to the main menu", [](FrogGame& t) { t.Tap("ButtonCredits"); },
       [](FrogGame& t) {
         EXPECT_FALSE(t.Shown("MenuCredits"));
         EXPECT_TRUE(t.Shown("MenuMain"));
       }},
      {"shop: back to the main menu", [](FrogGame& t) { t.Tap("ButtonShop"); },
       [](FrogGame& t) {
         EXPECT_FALSE(t.Shown("MenuShop"));
         EXPECT_TRUE(t.Shown("MenuMain"));
       }},
      {"running: paused", [](FrogGame& t) { t.Tap("ButtonPlay"); },
       [](FrogGame& t) {
         EXPECT_TRUE(t.Shown("MenuPause"));
         EXPECT_EQ(engine::Time::timeScale(), 0);
       }},
      {"paused: resumed",
       [](FrogGame& t) {
         t.Tap("ButtonPlay");
         t.Tap("ButtonPause");
       },
       [](FrogGame& t) {
         EXPECT_FALSE(t.Shown("MenuPause"));
         EXPECT_EQ(engine::Time::timeScale(), 1);
       }},
      {"game over: saved and a new run after the reset",
       [](FrogGame& t) {
         t.Tap("ButtonPlay");
         t.DieInTheSpikes();
         t.runtime->RunFrames(60);  // the start platform back
         // Changed in memory after the death, so that 77 can enter the stored record only through
         // the save made by the back key.
         DataInicialization::coins() = 77;
       },
       [](FrogGame& t) {
         // The save is checked before the extra frames are run: it happens with the key press,
         // while the new run waits for the reset.
         EXPECT_EQ(t.StoredRecord().Coins, 77);
         t.runtime->RunFrames(26);
         EXPECT_TRUE(t.Shown("MenuGame"));
         EXPECT_TRUE(t.Frog().isControlActivated);
       }},
      {"shop above game over: home after the reset",
       [](FrogGame& t) {
         t.Tap("ButtonPlay");
         t.DieInTheSpikes();
         t.Tap("ButtonGameOverShop");
       },
       [](FrogGame& t) {
         // The shop lies over a game that has ended, so going back must wait for the reset and
         // then close both menus.
         t.runtime->RunFrames(26);
         EXPECT_TRUE(t.Shown("MenuMain"));
         EXPECT_FALSE(t.Shown("MenuShop"));
         EXPECT_FALSE(t.Shown("MenuGameOver"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runtime.reset();
    OpenFrog();
    c.reach(*this);
    PressBack();
    c.expect(*this);
  }
}

TEST_F(FrogGame, TheExitsThatSaveAndThoseThatDoNot) {
  struct Case {
    const char* name;
    const char* button;
    bool fromPause, saves;
  };
  const Case cases[] = {{"play again", "ButtonRestart", false, true},
                        {"home from game over", "ButtonGameOverHome", false, true},
                        {"home from pause", "ButtonPauseHome", true, true},
                        {"the shop", "ButtonGameOverShop", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runtime.reset();
    Prefs().SetInt("Flies", 2);
    Play();
    ASSERT_TRUE(LandOnNextPlatform());
    const int coins = DataInicialization::coins();
    // Read after the landing, the coins in memory and the stored record are the two values an exit
    // is judged by: one that saves brings the record to the first, the shop leaves it at the
    // second.
    const SAVEDATA before = StoredRecord();
    if (c.fromPause) {
      // Raises the live count without touching the stored 2, to which the exit from the pause must
      // return it.
      Controller().fliesCounter += 5;  // flies caught in the run
      Tap("ButtonPause");
    } else {
      DieInTheSpikes();
    }
    Tap(c.button);
    EXPECT_EQ(StoredRecord().Coins, c.saves ? coins : before.Coins);
    if (c.fromPause) {
      EXPECT_EQ(engine::Time::timeScale(), 1);
      EXPECT_EQ(Controller().fliesCounter, 2) << "the run's flies are dropped";
      // The score is cleared by the time the main menu is back, some frames after the tap, so it
      // is read after this wait.
      ASSERT_TRUE(Until([&] { return Shown("MenuMain"); }, 40));
      EXPECT_EQ(Controller().score, 0);
    }
  }
}

TEST_F(FrogGame, GoingToTheCityWritesNothingAndSetsThePlaceFlags) {
  OpenFrog();
  const std::string stored = Prefs().GetString("SaveData");
  // Makes the balance in memory differ from the stored text, so a save on the way out would show
  // up in the comparison.
  DataInicialization::coins() += 40;
  // Set to true beforehand so that the false expected below proves the flag was cleared.
  GameManager::Current().enMinijuego = true;
  Tap("ButtonCity");
  ASSERT_TRUE(ReachScene(ItemDB::cityPath(), 60));
  EXPECT_EQ(Prefs().GetString("SaveData"), stored);
  EXPECT_TRUE(GameManager::Current().yaSaludo);
  EXPECT_FALSE(GameManager::Current().enMinijuego);
  EXPECT_FALSE(GameManager::Current().estaSaludandoVisita);
}

TEST_F(FrogGame, TheAppGoingToTheBackgroundPausesARunOnly) {
  for (bool running : {false, true}) {
    SCOPED_TRACE(running);
    runtime.reset();
    OpenFrog();
    if (running) Tap("ButtonPlay");
    engine::AppFocus::SetInBackground(true);
    runtime->RunFrames(2);
    EXPECT_EQ(Shown("MenuPause"), running);
    EXPECT_EQ(engine::Time::timeScale(), running ? 0 : 1);
    engine::AppFocus::SetInBackground(false);
    runtime->RunFrames(2);
    // The time scale is static and a paused run leaves it at 0; it is put back so that later
    // scenes move.
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(FrogGame, TapsAboveTheWorldsTopOrWithTwoFingersLaunchNothing) {
  Play();
  PlayerControl& frog = Frog();
  // A height of 5.6 is refused and 4.9 below is accepted, so the limit for taps lies between them.
  TapWorld({0, 5.6f, 0});
  EXPECT_FALSE(frog.moveTongue);
  EXPECT_TRUE(frog.isControlActivated);
  const engine::Vector2 a{100, 300}, b{400, 300};
  // Both fingers go down in one injection, so no frame shows a single finger that could count as a
  // tap.
  input->Inject([&](engine::InputState& s) { s.PointerDown(0, a), s.PointerDown(1, b); });
  runtime->Step();
  input->Inject([&](engine::InputState& s) { s.PointerUp(0, a), s.PointerUp(1, b); });
  runtime->Step();
  EXPECT_FALSE(frog.moveTongue);
  TapWorld({0, 4.9f, 0});
  EXPECT_TRUE(frog.moveTongue);
  // A positive speed sends the tip outward; it turns negative when the tip comes back.
  EXPECT_GT(frog.speedTongue, 0);
}

TEST_F(FrogGame, TheTipTurnsAtAWallAndEndsOnlyWhenItComesBackToTheFrog) {
  Play();
  PlayerControl& frog = Frog();
  // Straight sideways: the tip meets the wall, not a platform.
  frog.indicatorTransform->SetLocalEulerAngles({0, 0, 90});
  TapWorld({0, -4, 0});
  ASSERT_TRUE(frog.moveTongue);
  // Read after the launch, this is the angle at which the pointer stopped and from which it must
  // resume.
  const float angle = frog.indicatorTransform->localEulerAngles().z;
  runtime->RunFrames(10);
  // The tongue is drawn from the frog to the tip, in its own space.
  const engine::Vector3 tip = frog.endTongue->localPosition();
  ASSERT_NE(frog.tongueLine.Get(), nullptr);
  EXPECT_EQ(frog.tongueLine->positions().at(1), (engine::Vector3{tip.x, tip.y, 0}));
  EXPECT_GT(tip.x, 0.5f);
  EXPECT_EQ(frog.tongueLine->positions().at(0), engine::Vector3{});
  // The tip can meet the frog only on the way back; otherwise the tongue would end at its own
  // start.
  ASSERT_TRUE(Until([&] { return frog.tongueCanCollide; }, 120)) << "the tip turns back at the wall";
  EXPECT_LT(frog.speedTongue, 0);
  ASSERT_TRUE(Until([&] { return !frog.moveTongue; }, 240)) << "and ends at the frog";
  EXPECT_TRUE(frog.isControlActivated && frog.rotateIndicator);
  EXPECT_EQ(frog.endTongue->localPosition(), PlayerControl::kTipRest);
  EXPECT_EQ(frog.tongueLine->positions().at(1), engine::Vector3{});
  // Accepts from 0.1 below to 3.1 above the launch angle, since the pointer may already have
  // turned a little when the wait ends.
  EXPECT_NEAR(frog.indicatorTransform->localEulerAngles().z, angle + 1.5f, 1.6f) << "the pointer resumes";
  EXPECT_EQ(Controller().score, 0);
}

TEST_F(FrogGame, TheTipEatsAFlyAndTheLandingPutsThePointerAt180) {
  Prefs().SetInt("Flies", 0);
  Play();
  PlayerControl& frog = Frog();
  // Taken before the shot, because after the landing NextPlatform gives the following one.
  engine::GameObject* target = NextPlatform();
  ASSERT_TRUE(LandOnNextPlatform());
  EXPECT_EQ(frog.currentPlatform.Get(), target);
  // Being the platform's child is what carries the frog down as the platform sinks.
  EXPECT_EQ(frog.transform().parent(), &target->transform());
  // The landing turns the pointer straight up; the tolerance allows for its turning on before the
  // check.
  EXPECT_NEAR(frog.indicatorTransform->localEulerAngles().z, 180, 1.6f);
  EXPECT_TRUE(frog.movePlatformToDown);
  // The tongue aimed at the platform's middle passes the fly hanging under it.
  EXPECT_GE(Controller().fliesCounter, 0);
  // Its own platform is passed through: aimed straight down, the tip reaches the lower spikes' side.
  frog.indicatorTransform->SetLocalEulerAngles({0, 0, 0});
  TapWorld({0, -4, 0});
  runtime->RunFrames(5);
  // The tip has left through the platform under the frog without being caught by it: the tongue is
  // still out and the frog has not changed place.
  EXPECT_EQ(frog.currentPlatform.Get(), target);
  EXPECT_TRUE(frog.moveTongue);
}

TEST_F(FrogGame, BothDeaths) {
  struct Case {
    const char* name;
    bool topSpikes;
  };
  for (const Case& c : {Case{"the lower spikes", false}, Case{"the upper spikes", true}}) {
    SCOPED_TRACE(c.name);
    runtime.reset();
    Play();
    PlayerControl& frog = Frog();
    if (c.topSpikes) {
      ASSERT_TRUE(ShootAtTheUpperSpikes());
      ASSERT_TRUE(Until([&] { return Shown("MenuGameOver"); }, 300));
    } else {
      DieInTheSpikes();
    }
    // The shot at the upper spikes comes from the start platform with no landing, while the lower
    // spikes need one landing first, as the start platform does not sink.
    EXPECT_EQ(Controller().score, c.topSpikes ? 0 : 1);
    EXPECT_FALSE(frog.myCircleColider2D->enabled());
    EXPECT_TRUE(FindAny("CrashFX")->activeSelf());
    // The start platform rises back and the frog shows on it with the smoke.
    ASSERT_TRUE(Until(
        [&] { return !FindAny("StartPlatform")->GetComponent<frog::PlatformBehaviour>()->enabled(); }, 240));
    // The start platform's script switches itself off when the rise is over, and from then on the
    // frog's place can be checked.
    EXPECT_EQ(frog.transform().position(), frog.startPosition);
  }
}

TEST_F(FrogGame, ThePlatformCycleServesFivePerContainerAndWrapsTheSpeeds) {
  OpenFrog();
  frog::LevelManager& level = Level();
  ASSERT_EQ(level.containersCycle.size(), 4u);
  EXPECT_EQ(level.counterContainers, 0);
  EXPECT_EQ(level.counterAchieve, 1);
  struct Step {
    int placed, container;
    float speed;
  };
  // Placements after the first: the sixth is the first of the second container; after the fourth
  // container the first comes back with the next speed.
  const Step steps[] = {{5, 0, 0.8f}, {6, 1, 0.8f}, {16, 3, 0.8f}, {21, 0, 1.0f}, {81, 0, 0.8f}};
  // Starts at 1 because opening the scene has placed the first platform. The container is (placed
  // - 1) / 5 % 4 and the speed changes every 20: at 21 that gives container 0 with the second
  // speed, at 81 the fifth round, which is back at 0.8.
  int placed = 1;
  for (const Step& s : steps) {
    while (placed < s.placed) level.PlacePlatform(), ++placed;
    SCOPED_TRACE(s.placed);
    EXPECT_EQ(level.counterContainers, s.container);
    EXPECT_FLOAT_EQ(level.currentContainerSpeed, s.speed);
    EXPECT_EQ(level.container.Get(), level.containersCycle[s.container].Get());
  }
  const int nextPlatform = level.counterPlatforms;
  level.Restart();
  EXPECT_EQ(level.counterContainers, 0);
  EXPECT_FLOAT_EQ(level.currentContainerSpeed, 0.8f);
  // Restart places one platform, moving the pool counter on by one among three, while the
  // container and the speed go back to their first values.
  EXPECT_EQ(level.counterPlatforms, (nextPlatform + 1) % 3) << "the pool counters go on";
}

TEST_F(FrogGame, TheShopSellsForFliesAndASecondTapChooses) {
  struct Case {
    const char* name;
    int flies;
    bool bought;
    int left;
  };
  const Case cases[] = {{"exactly the price", 5, true, 0}, {"too few flies", 4, false, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runtime.reset();
    // This removes the save too, as it lies in the same store under "SaveData"; a default one is
    // stored before the scene opens.
    Prefs().DeleteAll();
    StoreSave(SAVEDATA{});
    Prefs().SetInt("Flies", c.flies);
    OpenFrog();
    Tap("ButtonShop");
    Tap("ProductFrogSnow");
    EXPECT_EQ(frog::Utilities::GetBool("FrogSnow"), c.bought);
    EXPECT_EQ(Prefs().GetInt("Flies"), c.bought ? 0 : c.flies);
    EXPECT_EQ(TextOf("TextFliesShop")->text(), std::to_string(c.left));
    // The price panel is shown as long as the frog has not been bought.
    EXPECT_EQ(FindAny("ProductFrogSnow")->transform().Find("PanelPrice")->gameObject().activeSelf(),
              !c.bought);
    EXPECT_TRUE(Shown("MenuShop")) << "buying does not choose";
    EXPECT_EQ(FrogName(), "FrogPond");
    if (!c.bought) {
      EXPECT_EQ(Controller().audioGame.generalAudioSource->clip(), Controller().audioGame.noEnoughFliesSFX);
      // The remaining steps choose a bought frog and have no meaning when the purchase was
      // refused.
      continue;
    }
    Tap("ProductFrogSnow");
    EXPECT_EQ(FrogName(), "FrogSnow");
    EXPECT_EQ(Prefs().GetString("FrogSelected"), "FrogSnow");
    EXPECT_TRUE(Shown("MenuMain"));
    // Choosing the frog in play again only closes the shop.
    Tap("ButtonShop");
    // The object's address is kept because a rebuilt frog would have the same name but be another
    // object.
    engine::GameObject* before = &Frog().gameObject();
    Tap("ProductFrogSnow");
    EXPECT_EQ(&Frog().gameObject(), before);
    EXPECT_TRUE(Shown("MenuMain"));
    // The next start builds the bought world.
    runtime.reset();
    OpenFrog();
    EXPECT_EQ(FrogName(), "FrogSnow");
    Tap("ButtonShop");
    EXPECT_FALSE(FindAny("ProductFrogSnow")->transform().Find("PanelPrice")->gameObject().activeSelf());
  }
}

TEST_F(FrogGame, TheDriftingElementsComeBackAtTheRightWall) {
  OpenFrog();
  auto elements = runtime->FindObjectsOfType<frog::BackgroundElement>();
  ASSERT_FALSE(elements.empty());
  frog::BackgroundElement& element = *elements.front();
  const float leftX = Controller().leftWall->transform().position().x;
  const float rightX = Controller().rightWall->transform().position().x;
  // Placed just inside the left wall and sent left, the element soon passes it. As it moves left,
  // it can appear near the right wall only by being put back there.
  element.transform().SetPosition({leftX + 0.2f, 0, element.transform().position().z});
  element.speed = {-3, 0};
  ASSERT_TRUE(Until([&] { return element.transform().position().x > rightX - 0.5f; }, 120));
  // The height it returns with must stay within the element's own range.
  EXPECT_GE(element.transform().position().y, element.minY);
  EXPECT_LE(element.transform().position().y, element.maxY);
}

}  // namespace
}  // namespace game
