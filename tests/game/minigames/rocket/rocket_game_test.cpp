// The rocket runner's rules, played on its real scene: the sound switches and their preferences, the
// run's states, the thrust and the tilt, the hits under lives and shields, the rockets, the spawns, the
// hazards, the background layers and the object remover.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_services.h"
#include "game/items/catalogue/item_db.h"
#include "game/minigames/rocket/rocket_manager.h"
#include "game/minigames/rocket/rocket_ship.h"
#include "game/minigames/rocket/rocket_world.h"
#include "tests/game/minigames/rocket/rocket_fixture.h"

namespace game {
namespace {

using rocket::Player;

// Tests of the rules while a run is going on. Each opens the real scene, starts a run where a ship
// is needed, puts templates into the world or on the ship, and reads the result from the manager,
// the ship and the live objects. OpenRocket has to come before Manager() or TheSound(), and
// StartPlaying before Ship().
class RocketGame : public RocketFixture {
 protected:
  engine::PreferenceStore& Prefs() { return GameServices::Prefs(); }
  rocket::Sound& TheSound() { return *Manager().sound.Get(); }
  int Count(std::string_view tag) const {
    return static_cast<int>(runtime->FindGameObjectsWithTag(tag).size());
  }
  // Counts live objects by exact name, so a copy made from a template needs its "(Clone)" ending.
  // The comma expression adds 0 or 1 and then yields true, which keeps the visit going to the last
  // object.
  int Named(std::string_view name) const {
    int found = 0;
    runtime->ForEachLiveObject([&](engine::GameObject& go) { return found += go.name() == name, true; });
    return found;
  }
  // Needs a live ship, as the pointer is followed unchecked. Tests that may lose the ship read
  // this before the hits.
  engine::Vector3 ShipAt() const { return Ship()->transform().position(); }
  // A pick-up or hazard put on the ship, as the world would bring it.
  void Meet(std::string_view templateName) {
    // The handle turns false once the object is destroyed. A pick-up may already be taken during
    // the first step, and a hit may end the ship, so both are checked before the object is moved
    // back.
    engine::Ref<engine::GameObject> made = &Place(templateName, ShipAt());
    // Hazards draw their own height when they start: put them back on the ship after that.
    runtime->Step();
    if (made && Ship()) made->transform().SetPosition(ShipAt());
    runtime->RunFrames(3);
  }
};

TEST_F(RocketGame, TheSwitchesReadTheirPreferencesAndTheSoundButtonDrivesBoth) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  // Only a stored 2 means off; 0, 1, 7 and an absent key all read as on. The effects switch has no
  // key of its own in this loop and has to stay on throughout.
  for (const Case& c :
       {Case{2, false}, Case{0, true}, Case{1, true}, Case{7, true}, Case{std::nullopt, true}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    // The key is deleted first so that the last row is truly absent and does not inherit the 7 of
    // the row before it.
    Prefs().DeleteKey("MusicPlay");
    if (c.stored) Prefs().SetInt("MusicPlay", *c.stored);
    OpenRocket();
    EXPECT_EQ(TheSound().musicPlay(), c.on);
    EXPECT_TRUE(TheSound().soundPlay());
    EXPECT_EQ(Manager().StoredHighScore(), 0);
  }
  Prefs().SetString("SoundPlay", "2");  // another type reads as on
  OpenRocket();
  EXPECT_TRUE(TheSound().soundPlay());

  // Music on, effects off: the button turns both on, then both off.
  Prefs().SetInt("SoundPlay", 2);
  // The table's last row left no stored music value, so music reads as on beside the effects' 2.
  // The scene is opened again because the switches take their values as it loads.
  OpenRocket();
  ASSERT_TRUE(TheSound().musicPlay());
  ASSERT_FALSE(TheSound().soundPlay());
  auto* picture = FindAny("ButtonSound")->GetComponent<engine::Image>();
  EXPECT_EQ(picture->sprite(), Manager().botonSonidoDesactivado) << "not both on";
  Tap("ButtonSound");
  EXPECT_TRUE(TheSound().musicPlay());
  EXPECT_TRUE(TheSound().soundPlay());
  EXPECT_EQ(picture->sprite(), Manager().botonSonidoActivado);
  // Effects on: a click sounds once at 0.3, at the camera's direction.
  const int before = Named("One shot audio");
  Manager().SoundClick3();
  ASSERT_EQ(Named("One shot audio"), before + 1);
  engine::GameObject* click = nullptr;
  runtime->ForEachLiveObject([&](engine::GameObject& go) {
    if (go.name() == "One shot audio") click = &go;
    return true;
  });
  EXPECT_FLOAT_EQ(click->GetComponent<engine::AudioSource>()->volume(), 0.3f);
  EXPECT_EQ(click->GetComponent<engine::AudioSource>()->clip(), TheSound().click3);
  // The speaker's position is a direction vector, so it lies one unit from the origin.
  EXPECT_NEAR(click->transform().position().Length(), 1, 1e-4f);
  Tap("ButtonSound");
  EXPECT_FALSE(TheSound().musicPlay() || TheSound().soundPlay());
  EXPECT_EQ(picture->sprite(), Manager().botonSonidoDesactivado);
  // Off is written as 2, the same value the table above reads as off, so the choice holds the next
  // time the scene opens.
  EXPECT_EQ(Prefs().GetInt("MusicPlay"), 2);
  EXPECT_EQ(Prefs().GetInt("SoundPlay"), 2);
  // Effects off: a click makes no sound.
  const int speakers = Named("One shot audio");
  Manager().SoundClick3();
  EXPECT_EQ(Named("One shot audio"), speakers);
}

// Follows one run through its states. The start button serves twice, first to make the ship and
// later to resume, so the test keeps the first ship's pointer to show that resuming makes no
// second one.
TEST_F(RocketGame, StartPlayPauseResumeAndGameOver) {
  OpenRocket();
  EXPECT_TRUE(FindAny("PanelStart")->activeSelf());
  EXPECT_FALSE(FindAny("PanelMainUI")->activeSelf());
  EXPECT_EQ(Ship(), nullptr);

  StartPlaying();
  EXPECT_FALSE(FindAny("PanelStart")->activeSelf());
  EXPECT_TRUE(FindAny("PanelMainUI")->activeSelf());
  Player* ship = Ship();
  ASSERT_NE(ship, nullptr);
  engine::AudioSource* music = TheSound().musicPlayer();
  EXPECT_EQ(music->clip(), TheSound().startgame1);
  EXPECT_TRUE(music->isPlaying());

  Tap("ButtonPause");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(FindAny("PanelStart")->activeSelf());
  const engine::Vector3 paused = ShipAt();
  runtime->RunFrames(20);
  // The comparison is exact: with the time scale at 0 even gravity must not shift the ship over
  // the twenty frames.
  EXPECT_EQ(ShipAt(), paused) << "nothing moves while paused";
  Tap("ButtonStart");
  EXPECT_EQ(engine::Time::timeScale(), 1);
  runtime->RunFrames(2);
  EXPECT_EQ(Ship(), ship) << "the same ship";
  EXPECT_EQ(runtime->FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(music->clip(), TheSound().startgame1);

  // Let go: the ship falls off the bottom of the screen.
  ASSERT_TRUE(Until([&] { return FindAny("PanelGameOver")->activeSelf(); }, 600));
  EXPECT_EQ(Ship(), nullptr);
  EXPECT_TRUE(Manager().deadPlayer);
  EXPECT_EQ(music->clip(), TheSound().gameover1);
  EXPECT_FALSE(FindAny("PanelMainUI")->activeSelf());
  EXPECT_EQ(TextOf("TextScoreGameOver")->text(), std::to_string(Manager().score));
  EXPECT_EQ(TextOf("TextLives")->text(), "0");
  EXPECT_EQ(TextOf("TextCoins")->text(), std::to_string(DataInicialization::coins()));
  EXPECT_EQ(Named("Wreck(Clone)"), 1);
  // The wreck outlives the ship by about three seconds. One more frame is stepped after the wait
  // before the wrecks are counted.
  PassTime(3.1);
  runtime->Step();
  EXPECT_EQ(Named("Wreck(Clone)"), 0) << "the wreck goes after its moment";
}

// Checks the thrust on the body itself, then the tilt both in flight and through the pure TiltFor
// function.
TEST_F(RocketGame, HoldingGivesTheSameRiseEveryStepAndFallingTiltsToItsLimit) {
  OpenRocket();
  StartPlaying();
  Player& ship = *Ship();
  auto* body = ship.gameObject().GetComponent<engine::Rigidbody2D>();
  Hold(true);
  runtime->Step();
  std::vector<float> rises;
  for (int i = 0; i < 4; ++i) {
    runtime->Step();
    rises.push_back(body->velocity().y);
  }
  // Equal speeds on all four steps show that holding sets the rise and does not add to it; a push
  // that built up would make each sample larger than the last. The step before the loop keeps the
  // press itself out of the samples.
  for (float rise : rises) EXPECT_NEAR(rise, rises.front(), 1e-4f);
  EXPECT_GT(rises.front(), 0);
  Hold(false);
  ASSERT_TRUE(Until([&] { return ship.anglePlayer <= -55; }, 120));
  // The tilt reaches -55 when the fall reaches a third of divVelocity. The 0.3 leaves room for the
  // speed and the angle being read at slightly different moments.
  EXPECT_LE(body->velocity().y, -ship.divVelocity / 3 + 0.3f);
  struct Tilt {
    float speed, angle;
  };
  // Rising tilts in proportion to divVelocity, so half of it gives 12.5 of the 25 degrees. Falling
  // is steeper and meets its limit of -55 at only a third of divVelocity. Speeds past either end
  // stay at the limit.
  for (const Tilt& t : {Tilt{100, 25}, Tilt{ship.divVelocity, 25}, Tilt{-100, -55},
                        Tilt{-ship.divVelocity / 3, -55}, Tilt{0, 0}, Tilt{ship.divVelocity / 2, 12.5f}})
    EXPECT_FLOAT_EQ(rocket::TiltFor(t.speed, ship.divVelocity), t.angle) << t.speed;
}

TEST_F(RocketGame, HitsSpendShieldsThenLivesThenTheShip) {
  struct Case {
    const char* name;
    std::vector<const char*> taken;  // pick-ups met before the hits
    int hits;
    bool alive;
    int lives, charges, score;
    std::vector<const char*> after = {};  // pick-ups met after them
  };
  // The scores follow from 15 for a health, 10 for a power-up and 10 for each hit taken on a
  // shield. One power-up with two hits gives 10 + 20 = 30, two with one hit give 20 + 10 = 30, and
  // the last row gives 10 + 20 + 10 = 40. A hit that costs a life or the ship pays nothing.
  const std::vector<Case> cases = {
      {"no lives and no shield", {}, 1, false, 0, 0, 0},
      {"one health, two hits", {"Healt"}, 2, false, 0, 0, 15},
      {"one health, one hit", {"Healt"}, 1, true, 0, 0, 15},
      {"one power-up, two hits", {"PowerUp"}, 2, true, 0, 0, 30},
      {"two power-ups, one hit", {"PowerUp", "PowerUp"}, 1, true, 0, 1, 30},
      // A spent shield never goes below none, so a later power-up gives a whole charge.
      {"one power-up, two hits, another", {"PowerUp"}, 2, true, 0, 1, 40, {"PowerUp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenRocket();
    StartPlaying();
    Player* ship = Ship();
    ASSERT_NE(ship, nullptr);
    for (const char* pickUp : c.taken) Meet(std::string("Rocket/Templates/") + pickUp);
    // Kept from before the hits, as a destroyed ship can no longer say where the wreck should lie.
    const engine::Vector3 at = ShipAt();
    // The loop ends with the ship, because Meet places its object at the ship's position. For the
    // same reason only a row whose ship survives may list pick-ups for afterwards.
    for (int hit = 0; hit < c.hits && Ship(); ++hit) {
      Meet("Rocket/Templates/Enemy");
      // Blinking marks the lost life but does not protect: in the row with one health and two
      // hits, the second hit follows at once and ends the ship.
      if (Ship() && hit == 0 && !c.taken.empty() && std::string(c.taken[0]) == "Healt") {
        EXPECT_GT(Ship()->blinkPlayer, 0) << "a lost life blinks";
      }
    }
    for (const char* pickUp : c.after) Meet(std::string("Rocket/Templates/") + pickUp);
    EXPECT_EQ(Ship() != nullptr, c.alive);
    EXPECT_EQ(Manager().healtCount, c.lives);
    EXPECT_EQ(Manager().powerUpCount, c.charges);
    EXPECT_EQ(Manager().score, c.score);
    if (!c.alive) {
      engine::GameObject* wreck = runtime->Find("Wreck(Clone)");
      ASSERT_NE(wreck, nullptr);
      EXPECT_NEAR(wreck->transform().position().x, at.x, 0.3f);
      runtime->RunFrames(2);
      EXPECT_TRUE(FindAny("PanelGameOver")->activeSelf());
    }
    // Dropping the runtime makes the next OpenRocket start the game anew, so no lives, charges or
    // score pass from one row to the next.
    runtime.reset();
  }
}

// Two power-ups about three seconds apart, each with its own seven-second timer. Each adds 0.35 to
// the speed factor and takes its own 0.35 back, so the factor runs 1, 1.35, 1.7, 1.35, 1, while
// the bubble goes only with the second.
TEST_F(RocketGame, APowerUpEndsInSevenSecondsAndTheBubbleWaitsForTheLast) {
  OpenRocket();
  StartPlaying();
  Player& ship = *Ship();
  rocket::Manager& m = Manager();
  EXPECT_FLOAT_EQ(m.powerUpFlash, 1.0f);
  engine::GameObject& rock = Place("Rocket/Templates/Rock", {5, 0, 0});
  engine::GameObject& coin = Place("Rocket/Templates/Healt", {5, 3, 0});
  runtime->RunFrames(2);
  // With bobbing off the rock must keep the speed set on the next line, which makes it the
  // counterpart to the pick-up that follows the factor.
  rock.GetComponent<rocket::Obstacle>()->moveY = false;
  rock.GetComponent<engine::Rigidbody2D>()->SetVelocity({-4, 0});
  Meet("Rocket/Templates/PowerUp");
  EXPECT_FLOAT_EQ(m.powerUpFlash, 1.35f);
  // A rock that does not bob keeps its start speed; the pick-ups speed up with the factor.
  EXPECT_FLOAT_EQ(rock.GetComponent<engine::Rigidbody2D>()->velocity().x, -4);
  // Despite its name the variable holds a health pick-up. Its speed goes from -4 to -5.4 when the
  // factor becomes 1.35.
  EXPECT_NEAR(coin.GetComponent<engine::Rigidbody2D>()->velocity().x, -4 * 1.35f, 1e-4f);
  // Both are removed before the long waits, so neither can drift into the ship and change the
  // lives or the score.
  runtime->Destroy(rock);
  runtime->Destroy(coin);
  EXPECT_TRUE(ship.bubble->activeSelf());
  PassTime(3);
  Meet("Rocket/Templates/PowerUp");
  EXPECT_FLOAT_EQ(m.powerUpFlash, 1.7f);
  PassTime(2.1);  // five seconds after the first: it starts to blink
  EXPECT_GT(ship.blinkPlayer, 0);
  PassTime(2);  // seven after the first: its step back, the bubble stays for the second
  // The factor is reached by adding and subtracting floats, so it is compared with a small
  // tolerance.
  EXPECT_NEAR(m.powerUpFlash, 1.35f, 1e-5f);
  EXPECT_TRUE(ship.bubble->activeSelf());
  EXPECT_TRUE(ship.powerUpOn);
  PassTime(3);  // ten after the first: both over
  EXPECT_NEAR(m.powerUpFlash, 1.0f, 1e-5f);
  EXPECT_FALSE(ship.bubble->activeSelf());
  EXPECT_FALSE(ship.powerUpOn);
  // The two charges were never spent: the next hits are still absorbed.
  EXPECT_EQ(m.powerUpCount, 2);
  Meet("Rocket/Templates/Enemy");
  EXPECT_NE(Ship(), nullptr);
  EXPECT_EQ(m.powerUpCount, 1);
}

TEST_F(RocketGame, RocketsHurtUpperRocksAndEnemiesAndPassPickUps) {
  OpenRocket();
  StartPlaying();
  rocket::Manager& m = Manager();
  Player& ship = *Ship();
  // Keeps the run alive through the waits of several seconds between the shots.
  ship.IgnoreDead = true;
  auto* shipBody = ship.gameObject().GetComponent<engine::Rigidbody2D>();
  shipBody->SetGravityScale(0);  // the ship hangs still while the test aims for it
  // Removes the rocks and enemies the spawner has made meanwhile, so the rocket can meet only the
  // target. Removal by this path changes no score, which the score differences further down depend
  // on.
  auto clearSky = [&](const engine::GameObject* keep) {
    for (auto* rock : runtime->FindObjectsOfType<rocket::Obstacle>())
      if (&rock->gameObject() != keep) runtime->Destroy(rock->gameObject());
    for (auto* enemy : runtime->FindObjectsOfType<rocket::Enemy>())
      if (&enemy->gameObject() != keep) runtime->Destroy(enemy->gameObject());
  };
  // Clears the sky, lines one part of the target up with the ship, fires once and lets the rocket
  // arrive. An empty part name aims at the target's own root.
  auto fire = [&](engine::GameObject& target, const char* part) {
    clearSky(&target);
    // A target that holds its height, ahead of the ship.
    if (auto* hazard = target.GetComponent<rocket::Hazard>()) hazard->moveY = false;
    const engine::Transform* aimed = part[0] ? target.transform().Find(part) : &target.transform();
    const engine::Vector3 offset = aimed->position() - target.transform().position();
    // The part, not the root, must lie at the ship's height. If the part sits 1 above the root,
    // subtracting the offset puts the root 1 below the ship and the part straight ahead.
    target.transform().SetPosition(engine::Vector3{ShipAt().x + 2.5f, ShipAt().y, 0} - offset);
    const int shots = Named("Shot(Clone)");
    Tap("ButtonFire");
    // The tap is also a press, which lifts the ship, so its speed is cleared to keep it level for
    // the next shot.
    shipBody->SetVelocity({0, 0});
    EXPECT_EQ(Named("Shot(Clone)"), shots + 1);
    runtime->RunFrames(12);
  };
  struct Case {
    const char* templateName;
    const char* part;
    int hpAfter;
    bool explodes;
  };
  // Rocks and enemies begin with 2 HP. A hit on the upper rock or the enemy leaves 1, while the
  // lower rock explodes the rocket but keeps its 2. The coin's -1 is never compared, as a coin has
  // neither component.
  for (const Case& c :
       {Case{"Rocket/Templates/Rock", "rock", 1, true}, Case{"Rocket/Templates/Rock", "rockDown", 2, true},
        Case{"Rocket/Templates/Enemy", "enemy", 1, true}, Case{"Rocket/Templates/Coin", "", -1, false}}) {
    SCOPED_TRACE(std::string(c.templateName) + " " + c.part);
    engine::GameObject& target = Place(c.templateName, {2, 0, 0});
    runtime->Step();
    const int explosions = Named("Explosion(Clone)");
    fire(target, c.part);
    EXPECT_EQ(Named("Explosion(Clone)") > explosions, c.explodes);
    if (auto* rock = target.GetComponent<rocket::Obstacle>()) {
      EXPECT_EQ(rock->HP, c.hpAfter);
    }
    if (auto* enemy = target.GetComponent<rocket::Enemy>()) {
      EXPECT_EQ(enemy->HP, c.hpAfter);
    }
    if (!c.explodes) {
      EXPECT_EQ(Named("Shot(Clone)"), 1) << "the rocket flies on";
    }
    runtime->Destroy(target);
    PassTime(5.1);  // every rocket that touched nothing is gone by then
    runtime->RunFrames(2);
    EXPECT_EQ(Named("Shot(Clone)"), 0);
  }
  // A rock hit once shows its damage; twice it goes and costs a point. An enemy twice gives ten.
  struct Kill {
    const char* templateName;
    const char* part;
    int score;
  };
  // Each target takes two hits, going from 2 HP to 1 and then away. The score is compared as a
  // difference, since the earlier targets share the same run.
  for (const Kill& k :
       {Kill{"Rocket/Templates/Rock", "rock", -1}, Kill{"Rocket/Templates/Enemy", "enemy", 10}}) {
    SCOPED_TRACE(k.templateName);
    engine::GameObject& target = Place(k.templateName, {2, 0, 0});
    // The plain reference must not be used after the second hit; this handle is what can still
    // tell that the object is gone.
    engine::Ref<engine::GameObject> ref = &target;
    runtime->Step();
    const int before = m.score;
    fire(target, k.part);
    runtime->RunFrames(2);
    auto* picture = target.transform().Find(k.part)->gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->sprite(), target.GetComponent<rocket::Hazard>()->damagedEnemy);
    EXPECT_NE(picture->sprite(), nullptr);
    fire(target, k.part);
    runtime->RunFrames(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(m.score, before + k.score);
  }
}

TEST_F(RocketGame, PickUpChancesAtTheirEdges) {
  using rocket::Bonus;
  using rocket::PickUps;
  struct Case {
    float v, w;
    PickUps made;
  };
  // The first number decides whether anything comes, from 0.5 up, so a 1 in second place cannot
  // help 0.4999. The second number then picks three coins from 0.75 up, and otherwise one coin
  // with a chance of a bonus.
  for (const Case& c : {Case{0.4999f, 1, PickUps::kNone}, Case{0.5f, 0.7499f, PickUps::kCoinAndChance},
                        Case{0.5f, 0.75f, PickUps::kThreeCoins}, Case{1, 0, PickUps::kCoinAndChance}})
    EXPECT_EQ(rocket::PickUpsFor(c.v, c.w), c.made) << c.v << " " << c.w;
  struct Chance {
    float u, u2;
    Bonus made;
  };
  // Health is tried first and wins at 0.85 whatever the second number is. Only when it fails does
  // the second number decide on a power-up, at the same edge.
  for (const Chance& c : {Chance{0.85f, 0, Bonus::kHealt}, Chance{0.8499f, 0.85f, Bonus::kPowerUp},
                          Chance{0.8499f, 0.8499f, Bonus::kNone}})
    EXPECT_EQ(rocket::BonusFor(c.u, c.u2), c.made) << c.u << " " << c.u2;
  EXPECT_TRUE(rocket::EnemyFor(0.75f));
  EXPECT_FALSE(rocket::EnemyFor(0.7499f));
}

// A player who stays in the air: rocks come every 1.5 s, coins only with the thirtieth (43.5 s in).
TEST_F(RocketGame, TheThirtiethRockIsTheFirstThatBringsPickUps) {
  OpenRocket();
  StartPlaying();
  Ship()->IgnoreDead = true;
  auto& spawner = *runtime->Find("Generate")->GetComponent<rocket::Generate>();
  float second = -1;
  while (spawner.countObstacles < 30) {
    ASSERT_NE(Ship(), nullptr);
    Pilot(false);
    // The clock starts at the second rock; -1 marks that it has not been seen yet.
    if (second < 0 && spawner.countObstacles == 2) second = engine::Time::time();
    // The count is read again after the frame was played, because the frame that makes the
    // thirtieth rock may bring pick-ups with it.
    if (spawner.countObstacles < 30) {
      ASSERT_EQ(Count("Coin") + Count("Healt") + Count("PowerUp"), 0);
    }
  }
  // 28 intervals after the second, so 43.5 s after the first.
  EXPECT_NEAR(engine::Time::time() - second, 42, 0.03f);
}

TEST_F(RocketGame, BobbingRocksTurnAtTheirLimitsAndEverythingStopsAfterTheShip) {
  OpenRocket();
  StartPlaying();
  struct Turn {
    float y;
    bool downBefore, downAfter;
  };
  // Below the lower limit a sinking rock turns up, above the upper limit a rising one turns down,
  // and at -2, between the two, the direction stays as it was.
  for (const Turn& t : {Turn{-3.1f, true, false}, Turn{-0.65f, false, true}, Turn{-2, true, true}}) {
    SCOPED_TRACE(t.y);
    engine::GameObject& rock = Place("Rocket/Templates/Rock", {4, 0, 0});
    runtime->Step();
    auto& obstacle = *rock.GetComponent<rocket::Obstacle>();
    obstacle.moveY = true;
    // Set after the first step, because a hazard draws its own values when it starts and would
    // overwrite these.
    obstacle.downY = t.downBefore;
    rock.transform().SetPosition({4, t.y, 0});
    runtime->RunFrames(2);  // at least one physics step
    EXPECT_EQ(obstacle.downY, t.downAfter);
    runtime->RunFrames(2);
    if (t.downAfter)
      EXPECT_LT(obstacle.velocityY, 0);
    else
      EXPECT_GT(obstacle.velocityY, 0);
    runtime->Destroy(rock);
  }
  runtime->RunFrames(120);  // a few rocks and perhaps an enemy on their way
  Hold(false);
  ASSERT_TRUE(Until([&] { return Manager().deadPlayer; }, 600));
  runtime->RunFrames(2);
  // Positions of all rocks, then all enemies. Comparing two such lists also catches a hazard that
  // was added or removed, not only one that moved.
  auto snapshot = [&] {
    std::vector<engine::Vector3> at;
    for (auto* hazard : runtime->FindObjectsOfType<rocket::Obstacle>())
      at.push_back(hazard->transform().position());
    for (auto* hazard : runtime->FindObjectsOfType<rocket::Enemy>())
      at.push_back(hazard->transform().position());
    return at;
  };
  const auto before = snapshot();
  // Without a hazard in the scene, the comparison after the wait would hold for two empty lists
  // and prove nothing.
  ASSERT_FALSE(before.empty());
  const int made = runtime->Find("Generate")->GetComponent<rocket::Generate>()->countObstacles;
  runtime->RunFrames(120);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(runtime->Find("Generate")->GetComponent<rocket::Generate>()->countObstacles, made);
}

TEST_F(RocketGame, LayersRepeatWithTheShipsDistanceAndTheRemoverWaitsItsDelay) {
  // Distance times speed, wrapped into the width of 8: 20 * 0.5 = 10 wraps to 2, 4 * 0.5 = 2
  // stays, and -1 wraps upwards to 7, so the result is not negative.
  EXPECT_FLOAT_EQ(rocket::ScrollX(20, 0.5f, 1, 8), 2);
  EXPECT_FLOAT_EQ(rocket::ScrollX(4, 0.5f, 1, 8), 2);
  EXPECT_FLOAT_EQ(rocket::ScrollX(-1, 1, 1, 8), 7);
  OpenRocket();
  StartPlaying();
  auto& layer = *runtime->Find("LayerStars")->GetComponent<rocket::Scroll>();
  layer.speed = 0.5f;
  Ship()->pos = 20;
  runtime->Step();
  // The layer moves against the flight, so the wrapped 2 becomes -2. The tolerance covers the
  // distance the ship gains during the step.
  EXPECT_NEAR(layer.transform().position().x, -2, 0.1f);

  engine::GameObject& effect = runtime->CreateObject("Effect");
  // The object is switched off while the component is added and its fields are set, so the delay
  // starts only at the later activation, with the 2 seconds in place. It is still there at 1.9 and
  // gone at 2.1.
  effect.SetActive(false);
  auto& remover = effect.AddComponent<rocket::Destroyer>();
  remover.destroyOnAwake = true;
  remover.awakeDestroyDelay = 2;
  engine::Ref<engine::GameObject> ref = &effect;
  effect.SetActive(true);
  PassTime(1.9);
  EXPECT_TRUE(ref);
  PassTime(0.2);
  runtime->Step();
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Tests of leaving a run and of what surrounds it: saved coins, the stored high score, a scene
// with parts taken away, and two components that work without a run. The helpers press a screen
// pixel directly and hand the ship a coin.
class RocketExits : public RocketFixture {
 protected:
  // A press on the immediate-mode pass, at a pixel from the top-left corner of the screen.
  void PressPixel(float x, float yFromTop) {
    // Pointer positions count from the bottom of the screen, so the height is flipped: a press at
    // height - 35 from the top arrives at 35 from the bottom.
    const engine::Vector2 at{x, static_cast<float>(engine::Screen::height()) - yFromTop};
    input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
    runtime->Step();
    input->Inject([at](engine::InputState& state) { state.PointerUp(0, at); });
    runtime->Step();
  }
  // A coin taken in flight.
  void TakeCoin() {
    const engine::Vector3 at = Ship()->transform().position();
    Place("Rocket/Templates/Coin", at);
    runtime->RunFrames(3);
  }
};

TEST_F(RocketExits, TheHomeAndRestartButtonsSaveTheCoinsFirst) {
  OpenRocket();
  StartPlaying();
  TakeCoin();
  const int paid = DataInicialization::coins();
  ASSERT_GT(paid, 0);
  // The coin must still be missing from the save here, or the later check could not show that the
  // button stored it.
  ASSERT_NE(StoredRecord().Coins, paid);
  const rocket::Manager* before = &Manager();
  const float height = static_cast<float>(engine::Screen::height());
  PressPixel(75 + 79 - 10, height - 35);  // the restart button, right of where the two overlap
  runtime->RunFrames(2);
  EXPECT_EQ(runtime->ActiveScene().name(), scenes::kRocketSpaceGame);
  EXPECT_NE(&Manager(), before) << "a fresh run";
  EXPECT_EQ(StoredRecord().Coins, paid);

  // The restarted scene waits on its start panel again, so a new ship has to be made before
  // another coin can be taken.
  StartPlaying();
  TakeCoin();
  const int more = DataInicialization::coins();
  ASSERT_GT(more, paid);
  PressPixel(20, height - 35);  // home
  ASSERT_TRUE(ReachScene(ItemDB::cityPath(), 60));
  EXPECT_EQ(StoredRecord().Coins, more);
  EXPECT_FALSE(runtime->quitRequested());
}

// Firing before a run has begun must leave the manager's ship template alone, as the ship is made
// from it later. The made ship is kept apart, in liveShip.
TEST_F(RocketExits, AShotOnTheStartPanelFiresNothingAndTheShipIsStillMade) {
  OpenRocket();
  rocket::Manager& m = Manager();
  const auto ship = m.player;
  m.Shot();
  runtime->Step();
  EXPECT_EQ(m.player, ship);
  StartPlaying();
  EXPECT_NE(Ship(), nullptr);
  EXPECT_EQ(m.liveShip.Get(), &Ship()->gameObject());
}

TEST_F(RocketExits, TheHighScoreIsStoredTheMomentItIsBeatenAndNeverLowered) {
  GameServices::Prefs().SetInt("HighScore", 10);
  OpenRocket();
  StartPlaying();
  EXPECT_EQ(TextOf("TextHighScore")->text(), "10");
  Place("Rocket/Templates/Healt", Ship()->transform().position());
  runtime->RunFrames(3);
  EXPECT_EQ(Manager().score, 15);
  EXPECT_EQ(GameServices::Prefs().GetInt("HighScore"), 15);
  EXPECT_EQ(TextOf("TextScore")->text(), "15");
  engine::GameObject& rock = Place("Rocket/Templates/Rock", {4, 0, 0});
  runtime->Step();
  // The first call leaves the rock at 1 HP and the second destroys it, which costs a point: the
  // score drops from 15 to 14 while the stored best stays at 15.
  rock.GetComponent<rocket::Obstacle>()->Hurt();
  rock.GetComponent<rocket::Obstacle>()->Hurt();
  runtime->RunFrames(3);
  EXPECT_EQ(Manager().score, 14);
  EXPECT_EQ(GameServices::Prefs().GetInt("HighScore"), 15);
  GameServices::Prefs().SetString("HighScore", "99");
  EXPECT_EQ(rocket::Manager::StoredHighScore(), 0) << "another type reads as none";
}

// Each case takes away one thing the manager refers to, then plays a whole run through start, coin
// and game over. Opening the scene again brings back what the case before removed.
TEST_F(RocketExits, MissingPanelsTextsClipsAndEffectsAreSkipped) {
  struct Case {
    const char* name;
    std::function<void(rocket::Manager&)> remove;
  };
  const std::vector<Case> cases = {
      {"start panel", [this](rocket::Manager& m) { runtime->Destroy(*m.panelStart.Get()); }},
      {"score text", [this](rocket::Manager& m) { runtime->Destroy(m.pointsTxt->gameObject()); }},
      {"game-over text", [this](rocket::Manager& m) { runtime->Destroy(m.scoreGameoverTxt->gameObject()); }},
      {"clips",
       [](rocket::Manager& m) { m.sound->coin2 = m.sound->startgame1 = m.sound->gameover1 = nullptr; }},
      {"coin effect", [](rocket::Manager& m) { m.coinInstanciar = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenRocket();
    c.remove(Manager());
    runtime->Step();
    // Called directly and not through a tap, because in the first case the start panel has been
    // destroyed.
    Manager().StartGame();
    runtime->RunFrames(3);
    ASSERT_NE(Ship(), nullptr);
    const int coins = DataInicialization::coins();
    TakeCoin();
    EXPECT_EQ(DataInicialization::coins(), coins + Ship()->coinReward) << "a coin still pays";
    Hold(false);
    ASSERT_TRUE(Until([&] { return Manager().deadPlayer; }, 600));
    // A few frames past the ship's end let the game-over steps run with the part missing as well.
    runtime->RunFrames(5);
  }
}

// Neither component needs a started run, so the start button is never tapped. The gun borrows the
// manager's rocket template and fires from its holder's position.
TEST_F(RocketExits, TheGunFiresOnFire1AndTheTestShipRisesOnTheUpArrow) {
  OpenRocket();
  engine::GameObject& holder = runtime->CreateObject("GunHolder");
  holder.transform().SetPosition({-1, 2, 0});
  auto& gun = holder.AddComponent<rocket::Gun>();
  gun.rocket = Manager().rocket;
  input->Inject([](engine::InputState& state) { state.KeyDown(engine::KeyCode::kLeftControl); });
  runtime->Step();
  input->Inject([](engine::InputState& state) { state.KeyUp(engine::KeyCode::kLeftControl); });
  runtime->Step();
  engine::GameObject* shot = runtime->Find("Shot(Clone)");
  ASSERT_NE(shot, nullptr);
  EXPECT_NEAR(shot->GetComponent<engine::Rigidbody2D>()->velocity().x, 20, 1e-3f);
  EXPECT_NEAR(shot->transform().position().y, 2, 0.05f);

  engine::GameObject& test = runtime->CreateObject("TestBody");
  auto& body = test.AddComponent<engine::Rigidbody2D>();
  // Without gravity only the key's push can change the speed, so a steady speed after release
  // means that no push is left.
  body.SetGravityScale(0);
  test.AddComponent<rocket::SpaceShip>().fuerza = 50;
  input->Inject([](engine::InputState& state) { state.KeyDown(engine::KeyCode::kUpArrow); });
  runtime->RunFrames(10);
  const float rising = body.velocity().y;
  EXPECT_GT(rising, 0);
  input->Inject([](engine::InputState& state) { state.KeyUp(engine::KeyCode::kUpArrow); });
  // These frames let any push from the last held frame reach the body before the speed is taken
  // for comparison.
  runtime->RunFrames(10);
  const float after = body.velocity().y;
  runtime->RunFrames(5);
  EXPECT_FLOAT_EQ(body.velocity().y, after) << "no push once the key is up";
}

}  // namespace
}  // namespace game
