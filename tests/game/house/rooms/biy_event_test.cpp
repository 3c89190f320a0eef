// The build-it-yourself event panel opened from the house as a player would: each piece's count
// against its target (held beyond it on its own line, capped in the total), the four views, the claim,
// and the reward item bought for cookie coins with enough and too few.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/inventory/inventario.h"
#include "game/shop/coin_purchase.h"
#include "game/shop/cookie_purchase_controller.h"
#include "game/shop/rewards.h"
#include "game/shop/xray.h"
#include "tests/game/house/editor/chest_fixture.h"

namespace game {
namespace {

// Roof, wall, window and door, with the targets their templates give.
constexpr std::array<int, 4> kPieces = {591227, 591226, 591228, 591229};
constexpr std::array<int, 4> kTargets = {3, 4, 2, 2};
// The expected question text spells this price out as 30, so the two must change together.
constexpr int kDoorPrice = 30;

// Each test states the pieces held, opens the house through OpenWithPieces, then taps its way into
// the panel and reads it back through In and the helpers built on it. Opening also resets the save
// count, so Saves() covers only what the test does afterwards.
class BIYEvent : public ChestFixture {
 protected:
  void SetUp() override {
    ChestFixture::SetUp();
    Start();
    Lenguajes::lenguaje() = "English";
    DataTables::Current().rwItemX = "591225,592008";
    // Same order as kPieces, so held[k], the piece id and the k-th line of the panel all speak of
    // one piece.
    DataTables::Current().rwItemXE = "591227,591226,591228,591229";
    GameManager::Current().numItemsForReward = 4;
    // The flag reads backwards: true is the closed event, false the open one.
    GameManager::Current().RewardItemEnabled = false;
  }
  // These settings are reached through Current() and not held by the fixture, so a list or a
  // closed event left behind would reach the next case.
  void TearDown() override {
    DataTables::Current().rwItemX.clear();
    DataTables::Current().rwItemXE.clear();
    GameManager::Current().RewardItemEnabled = false;
    ChestFixture::TearDown();
  }
  // The house opened with the pieces in the bag (one slot each, a slot only when held) and the
  // quantities read 2 s after the start.
  void OpenWithPieces(std::array<int, 4> held, bool won = false) {
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    save.RewardItem = won;
    // The flag and the id are saved as a pair: a won reward names the door, an unwon one has id 0.
    save.IDRewardItem = won ? kPiezaRoom34 : 0;
    for (std::size_t k = 0; k < kPieces.size(); ++k) {
      // A piece with none held gets no slot at all, so {1, 0, 1, 0} adds two slots, not four with
      // zeros.
      if (held[k] == 0) continue;
      save.misItems.push_back(kPieces[k]);
      save.miCantidadItems.push_back(held[k]);
    }
    // Keeps one entry per bag slot, since the pieces were added to misItems without one.
    save.containedInventory.resize(save.misItems.size());
    StoreSave(save);
    EmptyInventories();  // the bag as this save holds it, not as the last case left it
    OpenRoom("Room1");
    // Just past the 2 s after which the quantities are read; opening the panel sooner would show
    // counts not yet loaded.
    PassTime(2.1);
    runtime->RunFrames(2);
    ForgetSaves();
  }
  // A missing object counts as not shown, and an active one under an inactive parent does too.
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
  // The event panel's parts by their path in it (other panels use some of the same names).
  engine::GameObject& In(std::string_view path) const {
    engine::Transform* found = FindAny("PanelBIY")->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
  }
  bool ShownIn(std::string_view path) const { return In(path).activeInHierarchy(); }
  engine::Text* TextIn(std::string_view path) const { return In(path).GetComponent<engine::Text>(); }
  // Reads a count line and also checks that its first child, the shadow text, says the same, so an
  // update that misses the shadow fails here.
  std::string Line(std::string_view name) const {
    engine::Text* line = TextIn(name);
    engine::Text* shadow = line->transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(shadow->text(), line->text()) << name << "'s shadow";
    return line->text();
  }
  float Fill() const { return In("ImageBIYL/LoadingFill").GetComponent<engine::Image>()->fillAmount(); }
  engine::Button& Claim() const { return *In("ClaimButton").GetComponent<engine::Button>(); }
  static int Units(int id) {
    int units = 0;
    // Adds up quantities over every matching slot, so the result is the same whether a grant
    // stacks on a slot or opens a new one.
    for (const NuevoSlotItem& slot : Inventario::FullList(InventoryKind::kBag))
      if (slot.id() == id) units += slot.quantity;
    return units;
  }
};

TEST_F(BIYEvent, CountsShowHeldPiecesAndCapThemInTheTotal) {
  OpenWithPieces({7, 4, 1, 0});
  Tap("BIYButton");
  ASSERT_TRUE(Shown("PanelBIY"));
  EXPECT_EQ(TextIn("Days")->text(), "14 DAYS ONLY");
  EXPECT_EQ(Line("CantidadUno"), "7 of 3") << "held beyond the target";
  EXPECT_EQ(Line("CantidadDos"), "4 of 4");
  EXPECT_EQ(Line("CantidadTres"), "1 of 2");
  EXPECT_EQ(Line("CantidadCuatro"), "0 of 2");
  EXPECT_EQ(Line("CantidadTotal"), "8 of 11") << "3 + 4 + 1 + 0";
  EXPECT_FLOAT_EQ(Fill(), 8.0f / 11.0f);
  EXPECT_EQ(TextIn("InventoryOnly")->text(), CurrentLanguage::Table().getString("label_desc_biy"));
  TapObject(In("CerrarBIY"));
  EXPECT_FALSE(Shown("PanelBIY"));
}

TEST_F(BIYEvent, TheViewFollowsThePiecesTheWonRewardAndTheClosedEvent) {
  // One row per view. A null goal skips the text check, and fill is the capped total over 11. A
  // won reward takes precedence over the closed event: the buy button stays and the bar is full
  // even with one piece held, while an unwon closed event hides the button and keeps the real
  // fraction, such as 2/11.
  struct Case {
    const char* what;
    std::array<int, 4> held;
    bool won, closed;
    bool claimShown, claimUsable, goalShown, buyShown, barShown;
    const char* goal;
    float fill;
  };
  const std::string claimed = CurrentLanguage::Table().getString("label_claimed_biy");
  const Case cases[] = {
      {"claimable", {3, 4, 2, 2}, false, false, true, true, false, true, true, nullptr, 1},
      {"won with too few pieces, event closed",
       {1, 0, 0, 0},
       true,
       true,
       false,
       false,
       true,
       true,
       false,
       claimed.c_str(),
       1},
      {"won, event open", {3, 4, 2, 2}, true, false, false, false, true, true, false, claimed.c_str(), 1},
      {"closed", {3, 4, 2, 2}, false, true, false, false, true, false, false, "Soon!", 1},
      {"closed part way", {1, 0, 1, 0}, false, true, false, false, true, false, false, "Soon!", 2.0f / 11},
      {"in progress", {1, 1, 1, 1}, false, false, true, false, false, true, true, nullptr, 4.0f / 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the house opens, so that the room starts with the event already in this state.
    GameManager::Current().RewardItemEnabled = c.closed;
    OpenWithPieces(c.held, c.won);
    Tap("BIYButton");
    ASSERT_TRUE(Shown("PanelBIY"));
    EXPECT_EQ(ShownIn("ClaimButton"), c.claimShown);
    // Checked even when the button is hidden, because being usable is a separate state from being
    // shown.
    EXPECT_EQ(Claim().interactable(), c.claimUsable);
    EXPECT_EQ(ShownIn("DescGoal"), c.goalShown);
    if (c.goal) {
      EXPECT_EQ(TextIn("DescGoal")->text(), c.goal);
    }
    EXPECT_EQ(ShownIn("BuyButton"), c.buyShown);
    // Expected in every row, including the closed ones where the buy button itself is gone.
    EXPECT_TRUE(ShownIn("FondoGBuy"));
    EXPECT_EQ(ShownIn("ImageBIYL"), c.barShown);
    EXPECT_FLOAT_EQ(Fill(), c.fill);
  }
}

TEST_F(BIYEvent, AClaimGrantsTheDoorShowsTheWonLookAndSaves) {
  OpenWithPieces({3, 4, 2, 2});
  Tap("BIYButton");
  ASSERT_TRUE(Claim().interactable());
  EXPECT_EQ(In("ClaimButton").transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->text(),
            CurrentLanguage::Table().getString("label_claim_biy"));
  // Compared as a difference, so the check does not rely on the furnished save holding no door.
  const int doors = Units(kPiezaRoom34);
  TapObject(In("ClaimButton"));
  // The won look is expected straight after the tap, before any time passes; the door, the
  // unlocked room and the save are checked only after the wait below.
  EXPECT_FALSE(ShownIn("ClaimButton"));
  EXPECT_TRUE(ShownIn("DescGoal"));
  EXPECT_FALSE(ShownIn("ImageBIYL"));
  EXPECT_FLOAT_EQ(Fill(), 1);
  PassTime(2.1);
  runtime->RunFrames(2);
  EXPECT_EQ(Units(kPiezaRoom34), doors + 1);
  EXPECT_TRUE(HouseData()->isRoom34Unlocked);
  EXPECT_GE(Saves(), 1);
  // Read from the stored record and not the live one, which shows that the win would survive a
  // restart.
  EXPECT_TRUE(StoredRecord().RewardItem);
  EXPECT_EQ(StoredRecord().IDRewardItem, kPiezaRoom34);
}

// The door bought outright: the question, then the cookie debit with enough, or the not-enough panel
// with one cookie too few, changing nothing.
TEST_F(BIYEvent, TheRewardItemIsBoughtForCookiesOrTheNotEnoughPanelOpens) {
  // The exact price and one less, 30 and 29, pin the boundary: 30 buys and leaves 0, 29 is refused
  // and stays 29.
  for (int cookies : {kDoorPrice, kDoorPrice - 1}) {
    SCOPED_TRACE(cookies);
    const bool enough = cookies >= kDoorPrice;
    OpenWithPieces({1, 0, 0, 0});
    // Changed on the live record after opening, so the purchase sees exactly this balance, and
    // room 34 starts locked whatever the save held.
    HouseData()->cookieCoins = cookies;
    HouseData()->isRoom34Unlocked = false;
    const int doors = Units(kPiezaRoom34);
    Tap("BIYButton");
    TapObject(In("BuyButton"));
    EXPECT_FALSE(Shown("PanelBIY"));
    ASSERT_TRUE(Shown("PanelCompraBIY"));
    EXPECT_TRUE(Shown("ImagenBloqueadoraParaPopUps"));
    engine::Transform* question = FindAny("PanelCompraBIY")->transform().Find("Descripcion");
    EXPECT_EQ(question->gameObject().GetComponent<engine::Text>()->text(),
              "Do you want to buy <color=#e84a5f>1 </color><color=#00a0b0>Build It Yourself Room 34 "
              "Door</color> for <color=#e84a5f>30</color> cookie?");
    Tap("ComprarBIY");
    EXPECT_FALSE(Shown("PanelCompraBIY"));
    EXPECT_EQ(HouseData()->cookieCoins, enough ? 0 : cookies);
    EXPECT_EQ(Units(kPiezaRoom34), doors + (enough ? 1 : 0));
    EXPECT_EQ(HouseData()->isRoom34Unlocked, enough);
    // Exactly one of the two panels opens: the not-enough panel on refusal, the reward popup on
    // success.
    EXPECT_EQ(SceneRegistry()->cookiePurchaseController->panelGalletasInsuficientes->activeSelf(), !enough);
    Rewards& popup = *SceneRegistry()->rewards;
    EXPECT_EQ(popup.rewardPanel->activeSelf(), enough);
    EXPECT_FALSE(HouseData()->RewardItem) << "a bought reward is not won";
    if (enough) {
      EXPECT_EQ(popup.imgiconoRP->sprite(), SceneRegistry()->coinPurchase->iconoDailyShop);
      EXPECT_EQ(popup.descriptionRP->text(),
                CurrentLanguage::Table().getString("label_thank_you_daily_item_deco"));
      EXPECT_GE(Saves(), 1);
      EXPECT_TRUE(StoredRecord().isRoom34Unlocked);
    } else {
      // A refused purchase must not write a save either.
      EXPECT_EQ(Saves(), 0);
    }
  }
}

}  // namespace
}  // namespace game
