// The visit missions as the player meets them in the main room: the progress of each tier, the claims
// that are due, what each claim pays, and that a claim is paid once and kept over a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/progress/visit_missions.h"
#include "game/registry/game_start.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

std::string Name(std::string_view prefix, int slot) {
  return std::string(prefix) + kMissionLineNames[static_cast<std::size_t>(slot / kMissionTiers)] +
         kMissionTierNames[static_cast<std::size_t>(slot % kMissionTiers)];
}

class VisitMissions : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    LoadCatalogue();
    save_.Color = 8;
    save_.Cabeza = save_.Orejas = save_.Ojos = save_.Cejas = save_.Nariz = save_.Boca = 1;
    save_.Nivel = 3;
    // The expected balances build on these 100 coins: 15100 after one 15000 claim, "150,100" after
    // all of them.
    save_.Coins = 100;
  }
  // The save goes in under the same key and cipher that Stored reads with, and before Open, so
  // that the room starts from it.
  void OpenWith(const SAVEDATA& save) {
    GameServices::Prefs().SetString(kSaveDataKey,
                                    EncryptToHexText(WriteSaveJson(save), GameSettings::DataKey()));
    Open("Room1");
    runtime->RunFrames(40);  // the pantry refill has run
  }
  // Reads the prefs and not the live objects, so a claim shows here only once it has been written.
  SAVEDATA Stored() const {
    return ReadSaveJson(
        DecryptFromHexText(GameServices::Prefs().GetString(kSaveDataKey, ""), GameSettings::DataKey()));
  }
  // Needs an open room. The object is looked up on each call because NewRun destroys the runtime,
  // and a reference kept across it would dangle.
  DataInicialization& Data() const { return *runtime->FindObjectOfType<DataInicialization>(); }
  MisionesCompletadas& Missions() const { return *runtime->FindObjectOfType<MisionesCompletadas>(); }
  bool ClaimOn(int slot) const {
    return FindAny(Name("Boton", slot))->GetComponent<engine::Button>()->interactable();
  }
  // The mark is a sibling of the claim button, hence the step up to the parent before the search
  // for it.
  bool Marked(int slot) const {
    return FindAny(Name("Boton", slot))->transform().parent()->Find("OkBtn")->gameObject().activeSelf();
  }
  // Adds up every slot that holds the item, so the sum stays right even if units are split; the
  // prize test checks the stacking separately.
  static int Units(int item) {
    int units = 0;
    for (const NuevoSlotItem& slot : Inventario::nuevaListaFood())
      if (slot.id() == item) units += slot.quantity;
    return units;
  }
  // Turns the panel's pages with its arrows to the line of `slot`.
  void ToPageOf(int slot) {
    const std::string line =
        std::string("Linea") + kMissionLineNames[static_cast<std::size_t>(slot / kMissionTiers)];
    // Tries a full round forward, then a full round back, so a line behind the current page is
    // reached even if the pages do not wrap. The limit of two rounds ends the loop when the line
    // never shows.
    for (int press = 0; press < 2 * kMissionLines && !FindAny(line)->activeSelf(); ++press)
      Tap(press < kMissionLines ? "BotonSig" : "BotonAtras");
  }
  // Opens the panel, claims the mission and puts the prize window away again.
  void Claim(int slot) {
    // The panel may be open from an earlier claim, and the opening button is tapped only when it
    // is not.
    if (!FindAny("PanelMisiones")->activeSelf()) Tap("Misiones");
    ToPageOf(slot);
    Tap(Name("Boton", slot));
    if (FindAny("VentanaPremio")->activeSelf()) Tap("CerrarPremio");
  }
  // A new run of the game: the run's statics cleared, the language read again.
  void NewRun() {
    // The old runtime goes first, so its objects are torn down while the statics they may use
    // still hold their values.
    runtime.reset();
    ResetRunState();
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    CurrentLanguage::Change("English");
    LoadCatalogue();
  }
  // The statics would otherwise carry this test's run and its sample items into the next test in
  // the process.
  void TearDown() override {
    HouseFixture::TearDown();
    ResetRunState();
    ItemDB::Catalogue().Clear();
  }
  // The sample catalogue: the food prizes are items of it.
  static void LoadCatalogue() {
    ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
  }
  // Writes no save, unlike OpenWith: the room has to start from whatever the previous run left in
  // the prefs.
  void Restart() {
    NewRun();
    Start();
    Open("Room1");
    runtime->RunFrames(40);
  }

  // The common starting save. Tests that need other counts change a copy.
  SAVEDATA save_;
};

TEST_F(VisitMissions, EachTierShowsItsProgressAndOnlyDueUnclaimedTiersCanBeClaimed) {
  struct Case {
    int hugs;
    std::array<bool, 4> claimed;
    std::array<const char*, 4> progress;
    std::array<bool, 4> claimable;
  };
  // A tier's count stops at its goal, so 499 hugs read "300/300" on the third tier and "499/500"
  // on the fourth. A tier can be claimed when its goal is reached and its flag is not set; the
  // last case leaves gaps to show that tiers do not depend on each other.
  const Case cases[] = {
      {0, {}, {"0/50", "0/150", "0/300", "0/500"}, {false, false, false, false}},
      {49, {}, {"49/50", "49/150", "49/300", "49/500"}, {false, false, false, false}},
      {50, {}, {"50/50", "50/150", "50/300", "50/500"}, {true, false, false, false}},
      {37, {}, {"37/50", "37/150", "37/300", "37/500"}, {false, false, false, false}},
      {499, {}, {"50/50", "150/150", "300/300", "499/500"}, {true, true, true, false}},
      {1200, {}, {"50/50", "150/150", "300/300", "500/500"}, {true, true, true, true}},
      {1200,
       {true, false, true, false},
       {"50/50", "150/150", "300/300", "500/500"},
       {false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hugs);
    SAVEDATA save = save_;
    save.numfelizvecino = c.hugs;
    for (int tier = 0; tier < 4; ++tier) save.Reclamo[static_cast<std::size_t>(tier)] = c.claimed[tier];
    NewRun();
    OpenWith(save);
    // The total is not capped: it reads 1200 while the highest tier stays at "500/500".
    EXPECT_EQ(TextOf("TotalH")->text(), std::to_string(c.hugs));
    for (int tier = 0; tier < 4; ++tier) {
      EXPECT_EQ(TextOf(Name("quantity_logro", tier))->text(), c.progress[tier]) << tier;
      EXPECT_EQ(ClaimOn(tier), c.claimable[tier]) << tier;
      EXPECT_EQ(Marked(tier), c.claimed[tier]) << tier;
    }
    EXPECT_EQ(TextOf("logroHugNormal")->text(), "Hugs");
    EXPECT_EQ(TextOf("desc_logroHugNormal")->text(), "Hug other players' pets 50 times.");
    // Slot 4 is the first tier of the next line, so even 1200 hugs must not make it due.
    EXPECT_FALSE(ClaimOn(4)) << "the kiss line has no kisses";
  }
}

// The card's frame has a dark border about an eighth of its width on each side, where ink does not show.
TEST_F(VisitMissions, EveryCardsTextsFitInsideItsFrameInEveryLanguage) {
  for (const char* language : {"Spanish", "English", "French", "Italiano", "Indonesian", "Arabic",
                               "SimplifiedChinese", "TraditionalChinese"}) {
    SCOPED_TRACE(language);
    NewRun();
    // Comes after NewRun, which sets English, and before the room opens, so the panel is filled in
    // this language.
    CurrentLanguage::Change(language);
    OpenWith(save_);
    Tap("Misiones");
    for (int slot = 0; slot < kMissions; ++slot) {
      const engine::Vector2 card =
          FindAny(Name("Mision", slot))->GetComponent<engine::RectTransform>()->size();
      for (const char* prefix : {"logro", "desc_logro", "quantity_logro"}) {
        SCOPED_TRACE(Name(prefix, slot));
        engine::Text& text = *TextOf(Name(prefix, slot));
        const engine::Vector2 box = text.gameObject().GetComponent<engine::RectTransform>()->size();
        // Two borders of an eighth leave 0.75 of the width, and 0.76 adds a little slack: a card
        // 200 wide allows a box of 152.
        EXPECT_LE(box.x, card.x * 0.76f) << "the box reaches under the frame's border";
        const engine::TextLayout& layout = text.layout();
        // A layout without lines would pass the width loop below unnoticed, so it stops the test
        // here.
        ASSERT_FALSE(layout.lines.empty()) << "no text";
        for (const engine::TextLine& line : layout.lines) EXPECT_LE(line.width, box.x + 0.5f);
        EXPECT_LE(layout.preferredSize.y, box.y + 0.5f);
      }
    }
  }
}

TEST_F(VisitMissions, EveryClaimPaysItsRowOfThePrizeTableAndShowsItsPrize) {
  struct Row {
    int coins, starCoins, food, units;
  };
  // Rows are in slot order, four to a line. Slot 6 is the 300 tier of the kiss line: 15000 coins,
  // 10 star coins and 10 units of food 261. A food of 0 means the prize has none.
  const std::array<Row, kMissions> table = {{
      {5000, 0, 0, 0}, {10000, 10, 0, 0},  {15000, 15, 0, 0},    {0, 20, 0, 0},
      {5000, 0, 0, 0}, {10000, 5, 261, 5}, {15000, 10, 261, 10}, {0, 15, 261, 15},
      {5000, 0, 0, 0}, {10000, 5, 259, 5}, {15000, 10, 259, 10}, {0, 15, 259, 15},
      {5000, 0, 0, 0}, {10000, 10, 0, 0},  {15000, 15, 0, 0},    {0, 20, 0, 0},
      {5000, 0, 0, 0}, {10000, 5, 258, 5}, {15000, 10, 258, 10}, {0, 15, 258, 15},
  }};
  SAVEDATA save = save_;
  // With 500 on all five counters every tier is due from the start, so the loop can claim them in
  // slot order.
  save.numfelizvecino = save.numbesosvecino = save.numbailevecino = save.numpeleasvecino =
      save.numbanovecino = 500;
  OpenWith(save);
  engine::GameObject* popup = FindAny("SumaCoinsTextS");
  for (int slot = 0; slot < kMissions; ++slot) {
    SCOPED_TRACE(Name("Premio", slot));
    const Row& row = table[static_cast<std::size_t>(slot)];
    // Balances are taken before each claim because earlier claims have already raised them; the
    // checks compare differences.
    const int coins = DataInicialization::coins(), stars = Data().premiumCoins;
    const int food = row.food ? Units(row.food) : 0;
    // Switched off by hand, so that a popup left from the previous claim is not taken for this
    // one's.
    popup->SetActive(false);
    if (!FindAny("PanelMisiones")->activeSelf()) Tap("Misiones");
    ToPageOf(slot);
    // The steps of Claim are written out here because the popup has to be read between the tap and
    // the closing of the prize window.
    Tap(Name("Boton", slot));
    // The popup shows for its moment beside the prize window.
    const bool popupShown = popup->activeSelf();
    if (FindAny("VentanaPremio")->activeSelf()) Tap("CerrarPremio");
    EXPECT_EQ(DataInicialization::coins() - coins, row.coins);
    EXPECT_EQ(Data().premiumCoins - stars, row.starCoins);
    if (row.food) {
      EXPECT_EQ(Units(row.food) - food, row.units);
    }
    EXPECT_EQ(popupShown, row.coins > 0) << "the 500 tiers show no coin popup";
    if (row.coins) {
      EXPECT_EQ(popup->GetComponent<engine::Text>()->text(), "+" + std::to_string(row.coins));
    }
    EXPECT_TRUE(Data().Reclamo[static_cast<std::size_t>(slot)]);
    EXPECT_FALSE(ClaimOn(slot));
    EXPECT_TRUE(Marked(slot));
    // Exactly one prize picture may be on, that of the latest claim; the one from the claim before
    // must have gone off.
    for (int other = 0; other < kMissions; ++other)
      EXPECT_EQ(Missions().Premio[static_cast<std::size_t>(other)]->activeSelf(), other == slot) << other;
  }
  // Each of the five lines pays 5000 + 10000 + 15000 = 30000 coins, which makes 150000 on top of
  // the starting 100.
  EXPECT_EQ(TextOf("TMPTextGC")->text(), "150,100") << "the header shows the new balance";
  for (const int food : {258, 259, 261}) {
    const auto slots = std::count_if(Inventario::nuevaListaFood().begin(), Inventario::nuevaListaFood().end(),
                                     [food](const NuevoSlotItem& slot) { return slot.id() == food; });
    EXPECT_EQ(slots, 1) << food << ": the units stack on one slot";
    // The tiers give 5 + 10 + 15 = 30, which also requires that the pantry held none of these
    // foods beforehand.
    EXPECT_EQ(Units(food), 30) << food;
  }
}

TEST_F(VisitMissions, AClaimIsPaidOnceHoweverOftenItsHandlerRuns) {
  SAVEDATA save = save_;
  // 160 kisses reach the 50 and 150 tiers but not 300, so slot 5 is due and slot 6 is not.
  save.numbesosvecino = 160;
  OpenWith(save);
  const int coins = DataInicialization::coins();
  Claim(5);
  Missions().PremioKiss150();  // a second call the button no longer guards
  Tap(Name("Boton", 5));
  Missions().PremioKiss300();  // not reached
  Missions().PremioHug50();    // no hugs
  // Only one payment of the 150 tier may show, after the claim, the direct handler call and the
  // second tap.
  EXPECT_EQ(DataInicialization::coins() - coins, 10000);
  EXPECT_EQ(Units(261), 5);
  EXPECT_FALSE(Data().Reclamo[6]);
  EXPECT_FALSE(Data().Reclamo[0]);
}

TEST_F(VisitMissions, AClaimIsStoredAtOnceSoARestartKeepsItAndDoesNotPayItAgain) {
  SAVEDATA save = save_;
  save.numbanovecino = 320;
  OpenWith(save);
  Claim(18);  // bath 300: 15000 coins, 10 star coins, 10 of food 258
  // Read straight after the claim, with nothing here asking for a save, so the claim itself must
  // have written it.
  const SAVEDATA stored = Stored();
  EXPECT_TRUE(stored.Reclamo[18]);
  EXPECT_EQ(stored.Coins, 15100);
  EXPECT_EQ(stored.PremiumCoins, 10);

  Restart();  // the game ended before any other save
  EXPECT_TRUE(Data().Reclamo[18]);
  EXPECT_EQ(DataInicialization::coins(), 15100);
  EXPECT_EQ(Units(258), 10);
  EXPECT_TRUE(Marked(18));
  EXPECT_FALSE(ClaimOn(18));
  EXPECT_TRUE(ClaimOn(16)) << "the lower tiers are still due";
  // The handler is called past the disabled button, so only the claim flag loaded from the save
  // can stop a second payment.
  Missions().PremioBath300();
  EXPECT_EQ(DataInicialization::coins(), 15100);
}

}  // namespace
}  // namespace game
