// The stylist as the player sees it, against reference pictures: as it opens in English and in Arabic
// (shaped, right to left) with the head tab, each other tab open, a normal and a special eye style, the
// second face layout on and off, the colour picker, the save confirmation and the not-enough panel.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "tests/game/pet/creator/stylist_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Renders the stylist into an offscreen SDL target and compares the frame with a named reference
// picture. SetUp fixes the screen size and stores a dressed pet without opening the scene, so a
// test can still change the language or the save; OpenDrawn then opens it and hands back the
// backend to compare. State changes need at least one more frame before the comparison, or the
// picture would show the previous state.
class StylistScreenshot : public testing::StylistFixture {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Must match the size of the offscreen target in OpenDrawn; both are three quarters of 540 by
    // 960.
    engine::Screen::SetSize(405, 720);
    StylistFixture::SetUp();
    nlohmann::json save = BasicSave();
    save["Top"] = 421;
    save["Sombrero"] = 400;
    StoreSave(save);
  }
  // The screen size is static and outlives the fixture, so it is put back for tests that follow in
  // the same process.
  void TearDown() override {
    StylistFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  engine::SdlRenderBackend* OpenDrawn(int coins) {
    auto backend = engine::SdlRenderBackend::Offscreen(405, 720);
    // The raw pointer is taken before the move hands ownership to Open, and is usable as long as
    // the opened scene's backend lives.
    engine::SdlRenderBackend* sdl = backend.get();
    Open(coins, std::move(backend));
    runtime_->RunFrames(2);
    return sdl;
  }
};

TEST_F(StylistScreenshot, TheStylistOpensInEnglishAndArabic) {
  for (const char* language : {"English", "Arabic"}) {
    Lenguajes::lenguaje() = language;
    // Both language settings change before opening, so that the scene builds its texts in that
    // language.
    CurrentLanguage::Change(language);
    engine::SdlRenderBackend* sdl = OpenDrawn(800);
    const std::string reference = std::string("stylist_opens_") + (language[0] == 'A' ? "arabic" : "english");
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference)) << reference;
  }
}

TEST_F(StylistScreenshot, ThePickerTheConfirmationAndTheNotEnoughPanel) {
  engine::SdlRenderBackend* sdl = OpenDrawn(800);
  Press("ColorPickerButton");
  runtime_->RunFrames(1);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "stylist_colour_picker"));
  Press("CerrarPicker");
  Press("BotonGuardar");
  runtime_->RunFrames(1);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "stylist_confirmation"));
  Press("BotonCancelar");
  // 900 exceeds the 800 coins, so the same save button now leads to the not-enough panel; the
  // frame after it updates the total first.
  stylist().seccion1 = 900;
  runtime_->RunFrames(1);
  Press("BotonGuardar");
  runtime_->RunFrames(1);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "stylist_not_enough_coins"));
}

TEST_F(StylistScreenshot, EachFeatureTabOpen) {
  engine::SdlRenderBackend* sdl = OpenDrawn(800);
  for (const char* tab : {"Ears", "Eyes", "Brows", "Nose", "Mouth", "Pattern"}) {
    Press(std::string("Tab") + tab);
    runtime_->RunFrames(1);
    std::string reference = std::string("stylist_tab_") + tab;
    // Turns "stylist_tab_Ears" into "stylist_tab_ears". The cast matters because tolower is
    // undefined for negative char values.
    for (char& c : reference) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference)) << reference;
  }
}

TEST_F(StylistScreenshot, NormalAndSpecialEyesAndTheSecondLayoutOnAndOff) {
  nlohmann::json save = BasicSave();
  save["Anatomy2Purchased"] = true;
  // Replaces the save from SetUp, so this pet wears neither the top nor the hat.
  StoreSave(save);
  engine::SdlRenderBackend* sdl = OpenDrawn(800);
  Press("TabEyes");
  Press("eyes12");
  runtime_->RunFrames(1);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "stylist_eyes_normal"));
  // Press needs a shown button, and eyes54 is three pages further on; the panel name picks the eye
  // section's arrow.
  Press("MovDer", "EyeSection");
  Press("MovDer", "EyeSection");
  Press("MovDer", "EyeSection");
  Press("eyes54");
  runtime_->RunFrames(1);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "stylist_eyes_makeup"));
  for (int page = 0; page < 3; ++page) Press("MovIzq", "EyeSection");
  Press("eyes16");
  Press("Face1");
  // The layout switch gets 40 frames where a style change gets one, so the picture is taken after
  // it has settled.
  runtime_->RunFrames(40);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "stylist_second_layout_on"));
  Press("Face1");
  runtime_->RunFrames(40);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "stylist_second_layout_off"));
}

}  // namespace
}  // namespace game
