// The game-wide state: its app-start values, a new run, the place flags and what a save takes from it.
#include "game/core/state/game_manager.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "game/core/state/save_data.h"
#include "game/registry/game_start.h"

namespace game {
namespace {

// The game state is shared by the whole process. It is reset before each test and again
// afterwards, so neither earlier tests nor later ones see changed values.
class GameManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetRunState(); }
  // A fresh run's state.
  GameManager& gm = (ResetRunState(), GameManager::Current());
};

// Some texts start empty and others start with no value at all. Code that checks has_value on one
// kind and empty on the other depends on that difference.
TEST_F(GameManagerTest, StartsWithTheAppStartValues) {
  EXPECT_EQ(gm.gameVersion, "102.0");
  EXPECT_EQ(gm.bundleVersion, "");
  EXPECT_EQ(gm.playerData, "");
  EXPECT_FALSE(gm.password.has_value()) << "no text is not an empty text";
  EXPECT_FALSE(gm.gameSession.has_value());
  EXPECT_FALSE(gm.visitedFriendUsername.has_value());
  EXPECT_EQ(gm.insertion.fishOverFishAreaID, 0);
  EXPECT_EQ(gm.insertion.invertedScaleFactor, -1);
  EXPECT_FALSE(gm.insertion.typeOfInsertion.has_value());
  EXPECT_FALSE(gm.insertion.colorsToSet.has_value());
  EXPECT_TRUE(gm.itemsBought.empty());
  EXPECT_FALSE(gm.sillaActual);
}

// Changes a sample of each kind of state: plain fields, optionals, the nested insertion record, a
// list and a flag set through a method. A field the reset forgot would leak from one run into the
// next.
TEST_F(GameManagerTest, ANewRunBringsBackEveryChangedValue) {
  gm.username = "ana";
  gm.password = "secret";
  gm.isRainbowUnlocked = true;
  gm.insertion.invertedScaleFactor = 1;
  gm.insertion.typeOfInsertion = "fish";
  gm.itemsBought.push_back({5, "", "normal"});
  gm.xpearned = 40;
  gm.dailyItem = 12;
  gm.SonidoEnPesca();
  ResetRunState();
  // The state is fetched again after the reset, as game code would do, and not read through the
  // old reference.
  const GameManager& fresh = GameManager::Current();
  EXPECT_EQ(fresh.username, "");
  EXPECT_FALSE(fresh.password.has_value());
  EXPECT_FALSE(fresh.isRainbowUnlocked);
  EXPECT_EQ(fresh.insertion.invertedScaleFactor, -1);
  EXPECT_FALSE(fresh.insertion.typeOfInsertion.has_value());
  EXPECT_TRUE(fresh.itemsBought.empty());
  EXPECT_EQ(fresh.xpearned, 0);
  EXPECT_EQ(fresh.dailyItem, 0);
  EXPECT_FALSE(fresh.enPesca);
}

TEST_F(GameManagerTest, PlaceSettersLeaveExactlyOneFlagSet) {
  struct Place {
    // Lambdas without captures convert to plain function pointers, so each row can pair a setter
    // with the flag it should raise.
    void (*set)(GameManager&);
    bool (*isSet)(const GameManager&);
  };
  const std::vector<Place> places = {
      {[](GameManager& g) { g.SonidoInterior(); }, [](const GameManager& g) { return g.inDoor; }},
      {[](GameManager& g) { g.SonidoExterior(); }, [](const GameManager& g) { return g.outDoor; }},
      {[](GameManager& g) { g.SonidoDeCompras(); }, [](const GameManager& g) { return g.deCompras; }},
      {[](GameManager& g) { g.SonidoEnJardin(); }, [](const GameManager& g) { return g.enJardin; }},
      {[](GameManager& g) { g.SonidoEnPesca(); }, [](const GameManager& g) { return g.enPesca; }},
      {[](GameManager& g) { g.SonidoMystery(); }, [](const GameManager& g) { return g.enMystery; }},
  };
  for (const Place& first : places) {
    // Goes through all 36 ordered pairs, including the same place twice, so each setter has to
    // clear whichever flag was set before it.
    for (const Place& second : places) {
      first.set(gm);
      second.set(gm);
      int set = 0;
      // The count alone would accept the wrong flag. Together with the check on the second place
      // it proves that exactly the right one is set.
      for (const Place& place : places) set += place.isSet(gm) ? 1 : 0;
      EXPECT_EQ(set, 1);
      EXPECT_TRUE(second.isSet(gm));
    }
  }
}

// The field follows the life of the object it points to. Code that keeps it across a destroy can
// test it and gets none, not a dangling pointer.
TEST_F(GameManagerTest, ObjectFieldsReadAsNoneOnceTheObjectIsDestroyed) {
  engine::Runtime runtime;
  engine::GameObject& chair = runtime.CreateObject("Chair");
  gm.sillaActual = &chair;
  EXPECT_EQ(gm.sillaActual.Get(), &chair);
  runtime.Destroy(chair);
  EXPECT_FALSE(gm.sillaActual);
}

TEST_F(GameManagerTest, SaveTakesTheFlagsUnderTheirOwnKeys) {
  // Rooms 19 and Jardin4 are left unset among set neighbours, so a value copied under a
  // neighbour's key shows up below.
  gm.isRoom18Unlocked = true;
  gm.isRoom31Unlocked = true;
  gm.isRoom34Unlocked = true;
  gm.isGarden3Unlocked = true;
  gm.isGarden6Unlocked = true;
  gm.isGarden7Unlocked = true;
  gm.isTreeHouseUnlocked = true;
  gm.isIglooUnlocked = true;
  gm.isLavaRoomUnlocked = true;
  gm.isRainbowUnlocked = true;
  gm.isRainbowGardenUnlocked = true;
  gm.canSendCustomizableItems = true;
  gm.inventoryWarning = true;
  gm.sletter = true;
  gm.santaLSent = true;
  // The three parts are the item's number, its contained text and its type, and the list must
  // arrive in the record unchanged.
  gm.itemsBought = {{7, "|type:pony|a:1", "pony"}};
  gm.itemsComprados = 3;
  gm.xpearned = 25;

  SAVEDATA record;
  gm.CopySavedStateTo(record);
  EXPECT_TRUE(record.isRoom18Unlocked && record.isRoom31Unlocked && !record.isRoom19Unlocked);
  EXPECT_TRUE(record.Jardin3 && record.Jardin6 && !record.Jardin4);
  // The source flag is true here, yet the copy leaves the record's own value. Whoever builds a
  // full save has to fill room 34 and Jardin7 from the scene separately.
  EXPECT_FALSE(record.isRoom34Unlocked) << "comes from the house scene's own field";
  EXPECT_FALSE(record.Jardin7) << "comes from the house scene's own field";
  EXPECT_TRUE(record.thu && record.isru && record.lscu && record.israun && record.isragun);
  EXPECT_TRUE(record.csendCI && record.warningInventories && record.sletter && record.SLetterS);
  EXPECT_EQ(record.itemsBought, gm.itemsBought);
  // The count is saved under a name that differs from the field it comes from.
  EXPECT_EQ(record.itemsCompradosT, 3);
  EXPECT_EQ(record.xpearned, 25);
}

}  // namespace
}  // namespace game
