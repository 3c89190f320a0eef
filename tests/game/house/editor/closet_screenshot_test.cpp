// The closet's sell panel as the player sees it: a top dropped on the closet's register, drawn from its
// shop picture with its two sleeves.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/game/house/editor/editor_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Draws the closet's sell panel offscreen and compares it with reference pictures, one for a top
// and one for wings. SetUp sets the small screen size, stores a save with both garments and opens
// the closet; each offer is then a drag from a slot to the left end of the bar. TearDown puts the
// shared screen size back.
class ClosetScreenshotTest : public EditorFixture {
 protected:
  static constexpr int kHoodie = 16, kForestWings = 445;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(270, 480);
    EditorFixture::SetUp();
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    SAVEDATA save = Furnished();
    save.tutorialHecho = true;
    // The three clothes lists share their index: two hoodies, one pair of wings, both without
    // content text.
    save.miRopa = {kHoodie, kForestWings};
    save.miCantidadRopa = {2, 1};
    save.containedClothes = {"", ""};
    StoreSave(save);
    Start(std::move(backend));
    OpenRoom("Room1");
    Tap("ClosetButton");
    runtime->RunFrames(3);
  }
  void TearDown() override {
    EditorFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  void OfferAtTheRegister(int id) {
    engine::GameObject* handle = SlotHandleOf("Slot Clothes Panel", id);
    ASSERT_NE(handle, nullptr);
    const engine::Vector2 slot = ScreenOfElement(*handle);
    // The end point stays at half the bar's height, so the garment is not pulled into the room.
    Drag({slot, {slot.x - 10, slot.y}, {ScreenW() / 40, BarLine() / 2}});
  }
  void ExpectPicture(const char* reference) {
    runtime->RunFrames(1);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, reference)) << reference;
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(ClosetScreenshotTest, ATopAndWingsOfferedAtTheClosetsRegister) {
  OfferAtTheRegister(kHoodie);
  ExpectPicture("closet_sale_top");
  engine::Transform* close = FindAny("PanelVender")->transform().Find("CloseButton");
  ASSERT_NE(close, nullptr);
  // The first sale is closed before the wings are offered, so the second picture shows a newly
  // opened panel.
  Press(ScreenOfElement(close->gameObject()));
  Release(ScreenOfElement(close->gameObject()));
  runtime->RunFrames(2);
  OfferAtTheRegister(kForestWings);
  ExpectPicture("closet_sale_wings");
}

}  // namespace
}  // namespace game
