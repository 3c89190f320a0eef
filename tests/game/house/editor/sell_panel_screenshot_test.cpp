// The bag's sell panel as an Arabic player sees it: three beds offered at the register, the question
// shaped and laid out to the right, the minus and plus controls usable.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "tests/game/house/editor/editor_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

class SellPanelScreenshotTest : public EditorFixture {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(270, 480);
    EditorFixture::SetUp();
    CurrentLanguage::Change("Arabic");
    Lenguajes::lenguaje() = "Arabic";
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    save.misItems = {106};  // Mint Bed, 100 coins
    save.miCantidadItems = {5};
    StoreSave(save);
    Start(std::move(backend));
    OpenRoom("Room1");
    OpenBag();
  }
  void TearDown() override {
    EditorFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(SellPanelScreenshotTest, ThreeBedsOfferedAtTheRegisterInArabic) {
  engine::GameObject* handle = SlotHandleOf("Slot Panel", 106);
  ASSERT_NE(handle, nullptr);
  const engine::Vector2 slot = ScreenOfElement(*handle);
  Drag({slot, {slot.x - 10, slot.y}, {ScreenW() / 40, BarLine() / 2}});
  Tap("BotonSumaVender");
  Tap("BotonSumaVender");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "sell_panel_arabic"));
}

}  // namespace
}  // namespace game
