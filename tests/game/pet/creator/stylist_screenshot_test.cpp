// The stylist as the player sees it, against reference pictures: as it opens in English and in Arabic
// (shaped, right to left), the colour picker open, the save confirmation and the not-enough panel.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "tests/game/pet/creator/stylist_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

class StylistScreenshot : public testing::StylistFixture {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(405, 720);
    StylistFixture::SetUp();
    nlohmann::json save = BasicSave();
    save["Top"] = 421;
    save["Sombrero"] = 400;
    StoreSave(save);
  }
  void TearDown() override {
    StylistFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  engine::SdlRenderBackend* OpenDrawn(int coins) {
    auto backend = engine::SdlRenderBackend::Offscreen(405, 720);
    engine::SdlRenderBackend* sdl = backend.get();
    Open(coins, std::move(backend));
    runtime_->RunFrames(2);
    return sdl;
  }
};

TEST_F(StylistScreenshot, TheStylistOpensInEnglishAndArabic) {
  for (const char* language : {"English", "Arabic"}) {
    Lenguajes::lenguaje() = language;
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
  stylist().seccion1 = 900;
  runtime_->RunFrames(1);
  Press("BotonGuardar");
  runtime_->RunFrames(1);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "stylist_not_enough_coins"));
}

}  // namespace
}  // namespace game
