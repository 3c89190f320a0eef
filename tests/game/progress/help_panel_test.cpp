// The help panel as the player uses it: the help button, the six tabs, the first closing that marks the
// help as seen (and stays marked once saved), the tips; and the missions panel, a tour step and the
// help panel against reference pictures.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/locale/current_language.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/progress/help_panel.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

// These are the object names of the six pages. PageShown searches this list, so a page missing
// from it would not be noticed when it overlaps another.
constexpr const char* kPages[] = {"panelDecoration", "panelFeeding", "panelPlanting",
                                  "panelDressing",   "panelSelling", "panelGifting"};

class HelpPanel : public HouseFixture {
 protected:
  bool Shown(std::string_view name) const {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
  // The one page on show, or none.
  std::string PageShown() const {
    // The text stays empty when no page shows. With two pages at once the check fails, but the
    // scan goes on and returns the later one.
    std::string shown;
    for (const char* page : kPages)
      if (Shown(page)) {
        EXPECT_TRUE(shown.empty()) << "two pages at once";
        shown = page;
      }
    return shown;
  }
  engine::Color ButtonColour(std::string_view name) const {
    return FindAny(name)->GetComponent<engine::Image>()->color();
  }
  DataInicialization& Data() const { return *runtime->FindObjectOfType<DataInicialization>(); }
};

TEST_F(HelpPanel, TheHelpButtonOpensTheDecorationTabAndEachTabShowsItsPage) {
  Open("Room1");
  // The info panel is opened by hand so that the help button has something to close.
  FindAny("PanelPetInfo")->SetActive(true);
  Tap("HelpButton");
  EXPECT_TRUE(Shown("PanelTutorial"));
  EXPECT_FALSE(Shown("PanelPetInfo")) << "the pet info panel closes first";
  EXPECT_TRUE(Shown("ImagenBloqueadora"));
  EXPECT_EQ(PageShown(), "panelDecoration");
  EXPECT_EQ(TextOf("TutorialTitle")->text(), "How to play");

  struct Tab {
    const char* button;
    const char* page;
    const char* title;
    const char* titleText;
  };
  // Decoration comes last because it is the page already showing when the panel opens. Starting
  // with feeding makes every tap in the loop change the page.
  const Tab tabs[] = {
      {"feedingButtonImg", "panelFeeding", "feedingTitle", "Feeding"},
      {"dressingButtonImg", "panelDressing", "dressingTitle", "Dressing up"},
      {"plantingButtonImg", "panelPlanting", "plantingTitle", "Planting"},
      {"sellingButtonImg", "panelSelling", "sellingTitle", "Selling"},
      {"giftingButtonImg", "panelGifting", "giftingTitle", "Gifting"},
      {"decoButtonImg", "panelDecoration", "decorationTitle", "Decorating"},
  };
  const auto& help = *runtime->FindObjectOfType<Tutorial>();
  for (const Tab& tab : tabs) {
    SCOPED_TRACE(tab.button);
    Tap(tab.button);
    EXPECT_EQ(PageShown(), tab.page);
    EXPECT_EQ(TextOf(tab.title)->text(), tab.titleText);
    // After each tap all six buttons are checked, not just the chosen one. A button that stayed
    // green from the previous tab would fail here.
    for (const Tab& other : tabs)
      EXPECT_EQ(ButtonColour(other.button), other.button == tab.button ? help.colorVerde : help.colorBlanco)
          << other.button;
  }
  EXPECT_NE(TextOf("sellingDescription")->text().find("cash register"), std::string::npos);
}

TEST_F(HelpPanel, ReopeningAfterTheFeedingTabShowsTheDecorationTab) {
  Open("Room1");
  Tap("HelpButton");
  // The panel has to leave its default tab first; otherwise reopening on decoration would prove
  // nothing about the reset.
  Tap("feedingButtonImg");
  ASSERT_EQ(PageShown(), "panelFeeding");
  Tap("CerrarTutorial");
  EXPECT_FALSE(Shown("PanelTutorial"));
  EXPECT_FALSE(Shown("ImagenBloqueadora")) << "the close control takes the dimming away";
  Tap("HelpButton");
  EXPECT_EQ(PageShown(), "panelDecoration");
}

TEST_F(HelpPanel, OnlyClosingMarksTheHelpAsSeenAndASavedMarkStopsTheAutomaticOpening) {
  Open("Room1");
  // 310 frames are a little over 5 seconds, just past the moment the panel opens by itself.
  runtime->RunFrames(5 * 60 + 10);
  ASSERT_TRUE(Shown("PanelTutorial")) << "the help opens by itself 5 s after the start";
  EXPECT_FALSE(Data().tutorialRealizado) << "showing it does not mark it";
  Tap("CerrarTutorial");
  EXPECT_TRUE(Data().tutorialRealizado);
  EXPECT_FALSE(Shown("Mayor"));
  // The save must succeed before the runtime is dropped, since the second run knows about the
  // closed help only from what was stored.
  ASSERT_TRUE(Data().Guardar());

  runtime.reset();
  Open("Room1");
  // Six seconds is a full second past the automatic opening, so a panel that was merely late would
  // not slip through.
  runtime->RunFrames(6 * 60);
  EXPECT_FALSE(Shown("PanelTutorial"));
}

// The close is stored at once: the next house scene reloads the save, and no other save came between.
TEST_F(HelpPanel, AClosedHelpPanelStaysClosedInTheNextHouseScene) {
  Open("Room1");
  runtime->RunFrames(5 * 60 + 10);
  ASSERT_TRUE(Shown("PanelTutorial"));
  // Earlier saves are cleared from the count just before the close, so the one save found
  // afterwards belongs to it.
  ForgetSaves();
  Tap("CerrarTutorial");
  EXPECT_EQ(Saves(), 1);
  EXPECT_TRUE(StoredRecord().tutorialHecho);
  // The second round opens and closes the panel with the mark already set. The count must stay at
  // 1, so the close stores only when the mark changes.
  Tap("HelpButton");
  Tap("CerrarTutorial");
  EXPECT_EQ(Saves(), 1) << "a later close has nothing new to store";

  // The runtime is kept and only the scene changes, as when a player walks to another room.
  Open("Room7");
  runtime->RunFrames(6 * 60);
  EXPECT_FALSE(Shown("PanelTutorial"));
}

// The saving tip never lies over the guided tour or beside the help panel: it waits for both.
TEST_F(HelpPanel, TheSavingTipWaitsUntilNeitherTheTourNorTheHelpPanelShows) {
  // The reference is used again after runtime.reset() below, so it relies on the game manager
  // outliving the runtime.
  GameManager& gm = GameManager::Current();
  gm.savingTip = false;
  Open("Room1");
  // The checks follow one timeline. At 4.5 seconds neither panel nor tip shows, at 5.5 the help is
  // open, and three seconds later the tip is still waiting. It appears within 1.5 seconds of the
  // help closing.
  runtime->RunFrames(4 * 60 + 30);
  EXPECT_FALSE(Shown("CanvasSavingTip")) << "the help panel is due at 5 s";
  runtime->RunFrames(60);
  ASSERT_TRUE(Shown("PanelTutorial"));
  runtime->RunFrames(3 * 60);
  EXPECT_FALSE(Shown("CanvasSavingTip")) << "not beside the help panel";
  Tap("CerrarTutorial");
  runtime->RunFrames(90);
  EXPECT_TRUE(Shown("CanvasSavingTip")) << "the help closed, the tip follows";
  EXPECT_TRUE(gm.savingTip);

  runtime.reset();
  // The first half left the flag set, which marks the tip as shown. It is cleared again so that
  // the tour, not the flag, is what keeps the tip away.
  gm.savingTip = false;
  gm.primeraVezJugando = true;  // the pet was just made: the guided tour runs
  Open("Room1");
  runtime->RunFrames(10 * 60);
  EXPECT_TRUE(Shown("TutorialTobble"));
  EXPECT_FALSE(Shown("CanvasSavingTip")) << "not over the guided tour";
  EXPECT_FALSE(gm.savingTip);
}

TEST_F(HelpPanel, TheTwoTipsShowTheirPictureTitleAndText) {
  Open("Room1");
  Tap("HelpButton");
  // The expected pictures are read from the component itself, so the test checks which picture is
  // chosen and does not depend on the artwork.
  const auto& tips = *runtime->FindObjectOfType<DescripcionesTutorial>();
  struct Case {
    const char* tab;
    const char* tip;
    const char* title;
    const std::shared_ptr<engine::Sprite>* picture;
  };
  for (const Case& c :
       {Case{"sellingButtonImg", "BotonCajaRegistradora", "Cash register", &tips.cajaRegistradora},
        Case{"giftingButtonImg", "BotonCajaRegalo", "Gift box", &tips.cajaRegalo}}) {
    SCOPED_TRACE(c.tab);
    Tap(c.tab);
    Tap(c.tip);
    EXPECT_TRUE(Shown("PanelDescripcion"));
    EXPECT_EQ(TextOf("TituloDescripcion")->text(), c.title);
    EXPECT_EQ(FindAny("ImagenDescripcion")->GetComponent<engine::Image>()->sprite(), *c.picture);
    // The description is closed before the next case, so the second tip has to open it again.
    Tap("CerrarDescripcion");
    EXPECT_FALSE(Shown("PanelDescripcion"));
  }
}

TEST_F(HelpPanel, InArabicOnlyTheDressingAndPlantingTextsAreLaidOutFromTheRight) {
  // The language is set before the room opens, so the texts are laid out in Arabic from the start.
  CurrentLanguage::Change("Arabic");
  Open("Room1");
  Tap("HelpButton");
  // The right-hand layout belongs to two descriptions only. The other texts keep their centred
  // alignment in Arabic, and the loop below guards against applying the change to all of them.
  const auto alignment = [this](std::string_view name) { return TextOf(name)->alignment(); };
  EXPECT_EQ(alignment("dressingDescription"), engine::TextAnchor::kUpperRight);
  EXPECT_EQ(alignment("plantingDescription"), engine::TextAnchor::kUpperRight);
  EXPECT_FLOAT_EQ(TextOf("plantingDescription")->lineSpacing(), -1);
  for (const char* other : {"decorationDescription", "feedingDescription", "sellingDescription",
                            "giftingDescription", "decorationTitle"})
    EXPECT_EQ(alignment(other), engine::TextAnchor::kMiddleCenter) << other;
}

class GuidePictures : public engine::testing::OnSmallScreen<HouseFixture> {
 protected:
  void OpenDrawn(const SAVEDATA* save = nullptr) {
    // A given save is encrypted and stored before the runtime starts, so that opening the room
    // loads it like a player's own. With null, the stored data is left as it is.
    if (save)
      GameServices::Prefs().SetString(kSaveDataKey,
                                      EncryptToHexText(WriteSaveJson(*save), GameSettings::DataKey()));
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    // The raw pointer is taken before the backend is moved into Start. It does not own the backend
    // and must not be used after the runtime is reset, until the next OpenDrawn sets it again.
    sdl_ = backend.get();
    Start(std::move(backend));
    Open("Room1");
    // The header gets fixed numbers so that the reference pictures do not depend on the counters
    // of the save.
    ActualizaStatsUI(FindHeaderTexts(*runtime->FindWithTag("Canvas")),
                     {12'500, 340, 1'250, 12, 4'200, 16'900});
  }
  ::testing::AssertionResult Shows(const char* reference) {
    // Two frames run first so that changes from the last tap are drawn before the comparison.
    runtime->RunFrames(2);
    return engine::testing::MatchesReference(*sdl_, reference);
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(GuidePictures, TheMissionsPanelTheTourAndTheHelpPanelLookAsDrawn) {
  SAVEDATA save;
  save.Color = 8;
  save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
  save.numfelizvecino = 320, save.numbesosvecino = 60, save.numbailevecino = 12, save.numbanovecino = 500;
  save.Reclamo[0] = true;
  OpenDrawn(&save);
  Tap("Misiones");
  EXPECT_TRUE(Shows("missions_panel"));
  // Each picture starts from a new runtime, so nothing left open in one can appear in the next.
  runtime.reset();

  GameManager::Current().primeraVezJugando = true;
  OpenDrawn();
  // The picture is taken after 2.5 seconds, when the camera has come to rest; an earlier frame
  // would catch it in motion.
  runtime->RunFrames(150);  // the zoom-in
  EXPECT_TRUE(Shows("guided_tour_step"));
  runtime.reset();

  // The flag sits on the game manager and survives the reset. Left true, it would start the tour
  // again in place of the plain room that the help panel needs.
  GameManager::Current().primeraVezJugando = false;
  OpenDrawn();
  Tap("HelpButton");
  EXPECT_TRUE(Shows("help_panel"));
}

}  // namespace
}  // namespace game
