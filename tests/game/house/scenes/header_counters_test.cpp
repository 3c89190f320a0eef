// The header of a house scene as the player reads it: counters, level title and the server's notices.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/core/house/header_counters.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/online/social/get_gifts.h"
#include "tests/game/house/house_fixture.h"

namespace game {
namespace {

// Runs the header functions against the live objects of an opened Room1 and reads the results back
// from the scene's texts by name. The base SetUp has to come first, because it prepares what Open
// and `runtime` need; the canvas is then searched once and the texts found there are handed to
// ActualizaStatsUI by the tests. Values and flags are passed in directly, so no save is written
// here. What a call writes stays in the scene, so within a test the order of calls matters.
class HeaderTest : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    Open("Room1");
    canvas = runtime->FindWithTag("Canvas");
    ASSERT_NE(canvas, nullptr);
    texts = FindHeaderTexts(*canvas);
  }
  std::string Shown(std::string_view name) { return TextOf(name)->text(); }

  engine::GameObject* canvas = nullptr;
  HeaderTexts texts;
};

TEST_F(HeaderTest, CountersAreGroupedAndEachShadowMatchesItsText) {
  struct Case {
    // Filled by position: coins, premium coins, cookies, level, then the two point numbers shown
    // around the slash. In the second row 1'500 and 1'600 give "1,500/1,600"; the last row, at
    // level 100, expects the points alone, without a target.
    HeaderValues values;
    const char* coins;
    const char* cookies;
    const char* points;
  };
  const Case cases[] = {
      {{999, 0, 999, 1, 0, 400}, "999", "999", "0/400"},
      {{1'000, 5, 1'000, 3, 1'500, 1'600}, "1,000", "1,000", "1,500/1,600"},
      {{2'500'000, 12'345, 123'456, 50, 1'000'199, 1'040'400}, "2,500,000", "123,456", "1,000,199/1,040,400"},
      {{0, 0, 0, 100, 1'000'200, 1'040'400}, "0", "0", "1,000,200"},
  };
  for (const Case& c : cases) {
    ActualizaStatsUI(texts, c.values);
    EXPECT_EQ(Shown("TMPTextGC"), c.coins);
    EXPECT_EQ(Shown("TMPTextGCS"), c.coins);
    EXPECT_EQ(Shown("TMPTextCC"), c.cookies);
    EXPECT_EQ(Shown("TMPTextCCS"), c.cookies);  // the shadow never differs from its counter
    // The premium counter is only held against its shadow; the rows carry no expected string for
    // it.
    EXPECT_EQ(Shown("TMPTextBC"), Shown("TMPTextBCS"));
    EXPECT_EQ(Shown("TMPTextLVL"), std::to_string(c.values.nivel));
    EXPECT_EQ(Shown("TMPTextXP"), c.points);
  }
}

TEST_F(HeaderTest, ManyCoinsShrinkTheCoinCounterFromOneAboveTenMillion) {
  // Taken before the first update, since a shrunken counter keeps its size for the rest of the
  // scene.
  const int normal = TextOf("TMPTextGC")->fontSize();
  // The limit itself still counts as normal: 10'000'000 leaves the size alone and 10'000'001
  // brings it to 24.
  ActualizaStatsUI(texts, {.coins = 10'000'000});
  EXPECT_EQ(TextOf("TMPTextGC")->fontSize(), normal);
  ActualizaStatsUI(texts, {.coins = 10'000'001});
  EXPECT_EQ(TextOf("TMPTextGC")->fontSize(), 24);
  EXPECT_EQ(TextOf("TMPTextGCS")->fontSize(), 24);
  ActualizaStatsUI(texts, {.coins = 5});
  EXPECT_EQ(TextOf("TMPTextGC")->fontSize(), 24);  // not set back within the scene
}

TEST_F(HeaderTest, AHeaderTextTheSceneLacksIsSkipped) {
  // A null entry is how a text missing from the scene looks to ActualizaStatsUI. The object itself
  // is still there, so the test can see that nobody wrote to it.
  texts.starCoinsText = nullptr;
  texts.contadorPuntos = nullptr;
  TextOf("TMPTextBC")->SetText("kept");
  ActualizaStatsUI(texts, {.coins = 7, .premiumCoins = 9, .nivel = 2});
  EXPECT_EQ(Shown("TMPTextBC"), "kept");
  EXPECT_EQ(Shown("TMPTextBCS"), "9");
  EXPECT_EQ(Shown("TMPTextGC"), "7");
}

TEST_F(HeaderTest, TheLevelTitleFollowsTheLevelText) {
  // Both ends of several bands are listed, such as "10" and "11". The match is on the exact text:
  // "007" is not level 7 and falls through to "VIP Pet", as the empty text does. The closing "5"
  // shows that an earlier fallback does not stick.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "Newbie!"},        {"10", "Newbie!"},    {"11", "Playful Pet"},  {"30", "Popular Pet"},
      {"45", "Celebrity Pet"}, {"60", "Heroic Pet"}, {"61", "Platinum Pet"}, {"80", "Influential Pet"},
      {"90", "Rising Star"},   {"100", "VIP Pet"},   {"0", "VIP Pet"},       {"101", "VIP Pet"},
      {"007", "VIP Pet"},      {"", "VIP Pet"},      {"5", "Newbie!"}};
  engine::Text& rank = *TextOf("Rank");
  for (const auto& [level, title] : cases) {
    // LevelNames takes the level from this text and not from a number, so the text must be set
    // before the call.
    TextOf("TMPTextLVL")->SetText(level);
    LevelNames(*canvas, &rank);
    EXPECT_EQ(Shown("LevelName"), title) << "level text \"" << level << "\"";
    EXPECT_EQ(Shown("LevelNameS"), title);
    EXPECT_EQ(rank.text(), title);
  }
}

TEST_F(HeaderTest, NoticesShowInOrderAndTheLastOneKeepsThePanel) {
  struct Case {
    // In the order the notices are tried. The last row sets ban and update together, and the
    // update's title and description replace those of the ban.
    bool ban, device, several, update;
    const char* title;  // none: no panel
    const char* description;
  };
  const Case cases[] = {
      {false, false, false, false, nullptr, nullptr},
      {true, false, false, false, "label_ups2", "label_ban_description"},
      {false, true, false, false, "label_ups2", "label_ban_description"},
      {false, false, true, false, "label_ups2", "label_multiple_device"},
      {true, false, false, true, "label_update_available", "label_update_available_desc"},
  };
  auto* gifts = runtime->FindObjectOfType<GetGifts>();
  ASSERT_NE(gifts, nullptr);
  NoticePanel panel{FindAny("PanelBaneo"), TextOf("Titulo"), TextOf("Descripcion")};
  for (const Case& c : cases) {
    // Panel and blocker are closed before every row; left open by the row before, they would let a
    // notice that never showed pass.
    panel.panelBaneo->SetActive(false);
    gifts->imagenBloqueadora->SetActive(false);
    // A local object starts with fresh flags for every row and leaves the game's current manager
    // alone.
    GameManager flags;
    flags.banStatus = c.ban;
    flags.dispositivoBaneado = c.device;
    flags.multipleDeviceDetected = c.several;
    flags.necesitaActualizar = c.update;
    // The blocker is reached through a callback, so the panel and the blocker are checked
    // separately below.
    ChecaAvisosDelServidor(panel, flags, [gifts](bool shown) { gifts->SwitchImagenBloqueadora(shown); });
    EXPECT_EQ(panel.panelBaneo->activeSelf(), c.title != nullptr);
    EXPECT_EQ(gifts->imagenBloqueadora->activeSelf(), c.title != nullptr);
    if (!c.title) continue;
    const Lang& lang = CurrentLanguage::Table();
    EXPECT_EQ(panel.tituloPanelBaneoText->text(), lang.getString(c.title));
    EXPECT_EQ(panel.descPanelBaneoText->text(), lang.getString(c.description));
  }
}

TEST_F(HeaderTest, TheMailboxMarkerShowsExactlyWhileGiftsWait) {
  engine::GameObject* marker = FindAny("IndicadorNuevoRegalo");
  GameManager flags;
  flags.tieneRegalosEnBandeja = false;
  // Called with both flag values, because the function has to hide the marker as well as show it.
  ChecaNuevosRegalos(marker, flags);
  EXPECT_FALSE(marker->activeSelf());
  flags.tieneRegalosEnBandeja = true;
  ChecaNuevosRegalos(marker, flags);
  EXPECT_TRUE(marker->activeSelf());
  ChecaNuevosRegalos(nullptr, flags);  // a scene without the marker
}

}  // namespace
}  // namespace game
