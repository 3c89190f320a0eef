// The collections of the saved home: twelve treasure entries earn the golden hat into the closet once;
// the event's reward item stays won only while the reward list still names it; the pieces are counted
// in the saved bag and their quantities read from the live bag.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/inventory/inventario.h"
#include "game/shop/rewards.h"
#include "game/shop/xray.h"
#include "tests/game/house/editor/chest_fixture.h"

namespace game {
namespace {

class Collections : public ChestFixture {
 protected:
  void SetUp() override {
    ChestFixture::SetUp();
    Start();
    Lenguajes::lenguaje() = "English";
  }
  void TearDown() override {
    DataTables::Current().rwItemX.clear();
    DataTables::Current().rwItemXE.clear();
    ChestFixture::TearDown();
  }
  // Eleven treasures in the bag and the twelfth placed in room 2.
  static SAVEDATA WithTreasures(bool rewarded) {
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    save.eec = rewarded;
    for (std::size_t i = 0; i < 11; ++i) {
      save.misItems.push_back(kTesoros[i]);
      save.miCantidadItems.push_back(1);
      save.containedInventory.emplace_back();
    }
    save.Room(2)->Items.push_back(kTesoros[11]);
    save.Room(2)->Positions.push_back({0.5f, 1.0f});
    return save;
  }
  static int Units(InventoryKind kind, int id) {
    int units = 0;
    for (const NuevoSlotItem& slot : Inventario::FullList(kind))
      if (slot.id() == id) units += slot.quantity;
    return units;
  }
  bool PopupShown() const { return SceneRegistry()->rewards->rewardPanel->activeSelf(); }
  XRay& Checks() const { return *runtime->FindObjectOfType<XRay>(); }
};

TEST(SavedHomeCount, CountsTheBagAndRoomsOneToTwentySixEntryByEntry) {
  const nlohmann::json saved = {{"misItems", {1, 1, 2, 9}},  {"room1Items", {1}}, {"room26Items", {2}},
                                {"room27Items", {1, 1}},     {"miRopa", {1}},     {"miComida", {1}},
                                {"room3Items", "not a list"}};
  EXPECT_EQ(CuentaGuardados(saved, {1}), 3) << "twice in the bag, once in room 1";
  EXPECT_EQ(CuentaGuardados(saved, {1, 2}), 5);
  EXPECT_EQ(CuentaGuardados(saved, {7}), 0);
  EXPECT_EQ(CuentaGuardados(nlohmann::json::object(), {1}), 0) << "no lists count as empty";
}

// Twelve entries earn the hat 2 s after the start, announced and saved at once; the next start, with
// the flag saved, earns nothing more.
TEST_F(Collections, TwelveTreasureEntriesEarnTheHatOnceAcrossARestart) {
  StoreSave(WithTreasures(false));
  OpenRoom("Room1");
  ForgetSaves();
  PassTime(2.1);
  runtime->RunFrames(2);
  EXPECT_EQ(Units(InventoryKind::kCloset, kCollectionPrize), 1);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(SceneRegistry()->rewards->descriptionRP->text(),
            CurrentLanguage::Table().getString("label_collection_completed"));
  EXPECT_TRUE(HouseData()->eec);
  EXPECT_EQ(Saves(), 1);
  EXPECT_TRUE(StoredRecord().eec);

  OpenRoom("Room1");  // the stored save, as a restart reads it
  PassTime(2.5);
  runtime->RunFrames(2);
  EXPECT_EQ(Units(InventoryKind::kCloset, kCollectionPrize), 1) << "never twice";
}

TEST_F(Collections, ARewardedCollectionOrElevenEntriesEarnNothing) {
  for (bool rewarded : {true, false}) {
    SCOPED_TRACE(rewarded);
    SAVEDATA save = WithTreasures(rewarded);
    if (!rewarded) save.Room(2)->Items.pop_back(), save.Room(2)->Positions.pop_back();
    StoreSave(save);
    OpenRoom("Room1");
    PassTime(2.5);
    runtime->RunFrames(2);
    EXPECT_EQ(Units(InventoryKind::kCloset, kCollectionPrize), 0);
    EXPECT_FALSE(PopupShown());
  }
}

// The reward item drawn afresh from entries 1 and on: the won item stays won only when drawn again.
TEST_F(Collections, TheWonRewardItemFollowsTheRewardList) {
  struct Case {
    const char* what;
    const char* list;
    int won, draw;  // the saved reward item, the drawn index
    bool stillWon;
    int idAfter;
  };
  const Case cases[] = {
      {"two entries give the second", "591225,592008", 592008, 1, true, 592008},
      {"none won", "591225,592008", 0, 1, false, 0},
      {"the reward changed", "591225,592008,591226", 592008, 2, false, 0},
      {"a list without a candidate keeps the state", "591225", 592008, 0, true, 592008},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    save.RewardItem = c.won != 0;
    save.IDRewardItem = c.won;
    StoreSave(save);
    DataTables::Current().rwItemX = c.list;
    OpenRoom("Room1");
    Checks().randomRange = [&c](int low, int high) {
      EXPECT_EQ(low, 1) << "entry 0 is never drawn";
      EXPECT_GE(high, low);
      return c.draw;
    };
    Checks().AnalizaRewardItem();
    EXPECT_EQ(HouseData()->RewardItem, c.stillWon);
    EXPECT_EQ(HouseData()->IDRewardItem, c.idAfter);
  }
}

// The pieces: entries of the saved bag for the count, the live bag's later slot for the quantity.
TEST_F(Collections, PiecesAreCountedInTheSavedBagAndTheirQuantitiesInTheLiveOne) {
  SAVEDATA save = Furnished();
  save.tutorialHecho = true;
  save.misItems.insert(save.misItems.end(), {591227, 591226, 591226});
  save.miCantidadItems.insert(save.miCantidadItems.end(), {2, 3, 5});
  save.containedInventory.resize(save.misItems.size());
  save.Room(2)->Items.push_back(591228);  // in a room: neither counted nor quantified
  save.Room(2)->Positions.push_back({0.5f, 1.0f});
  StoreSave(save);
  DataTables::Current().rwItemXE = "591227,591226,591228,x,591229";
  OpenRoom("Room1");
  Checks().ChecandoPiezas();
  EXPECT_EQ(Checks().Piezas, 3);
  EXPECT_EQ(Checks().rwItemXE, (std::vector<int>{591227, 591226, 591228, 591229})) << "x is skipped";
  PassTime(2.1);
  runtime->RunFrames(2);
  EXPECT_EQ(Checks().Cantidades[0], 2);
  EXPECT_EQ(Checks().Cantidades[1], 5) << "the later slot";
  EXPECT_EQ(Checks().Cantidades[2], 0);
}

// The claim: refused in its order, else the reward list's second entry (the door of room 34) into the
// bag, announced, marked won, room 34 opened and saved.
TEST_F(Collections, AClaimGrantsTheDoorOrIsRefusedInItsOrder) {
  struct Case {
    const char* what;
    bool savedWon, skip, closed;
    int pieces;  // saved bag entries of the four pieces
    const char* rewards;
    bool granted;
  };
  const Case cases[] = {
      {"claimable", false, false, false, 4, "591225,592008", true},
      {"already won", true, false, false, 4, "591225,592008", false},
      {"skipped", false, true, false, 4, "591225,592008", false},
      {"too few pieces", false, false, false, 3, "591225,592008", false},
      {"event closed", false, false, true, 4, "591225,592008", false},
      {"nothing to draw", false, false, false, 4, "591225", false},
  };
  GameManager& gm = GameManager::Current();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    save.RewardItem = false;
    save.IDRewardItem = 0;
    if (c.savedWon) save.RewardItem = true, save.IDRewardItem = kPiezaRoom34;
    const int pieces[] = {591227, 591226, 591228, 591229};
    for (int i = 0; i < c.pieces; ++i) {
      save.misItems.push_back(pieces[i]);
      save.miCantidadItems.push_back(1);
    }
    if (c.savedWon) save.misItems.push_back(kPiezaRoom34), save.miCantidadItems.push_back(1);
    save.containedInventory.resize(save.misItems.size());
    StoreSave(save);
    DataTables::Current().rwItemX = c.rewards;
    DataTables::Current().rwItemXE = "591227,591226,591228,591229";
    gm.numItemsForReward = 4;
    gm.RewardItemEnabled = c.closed;
    OpenRoom("Room1");
    ForgetSaves();
    const int doors = Units(InventoryKind::kBag, kPiezaRoom34);
    HouseData()->isRoom34Unlocked = false;
    Checks().InitCheckerTesoroRewardItem(c.skip);
    PassTime(2.1);
    runtime->RunFrames(2);
    EXPECT_EQ(Units(InventoryKind::kBag, kPiezaRoom34), doors + (c.granted ? 1 : 0));
    EXPECT_EQ(HouseData()->isRoom34Unlocked, c.granted);
    EXPECT_EQ(Saves(), c.granted ? 1 : 0);
    if (c.granted) {
      EXPECT_TRUE(PopupShown());
      EXPECT_EQ(SceneRegistry()->rewards->descriptionRP->text(),
                "¡Congratulations! \n You have built <color=#00a0b0>Build It Yourself Room 34 Door!</color> "
                "\nThe item have been added to your inventory. ");
      const SAVEDATA stored = StoredRecord();
      EXPECT_TRUE(stored.RewardItem);
      EXPECT_EQ(stored.IDRewardItem, kPiezaRoom34);
    }
  }
  gm.RewardItemEnabled = false;
}

}  // namespace
}  // namespace game
