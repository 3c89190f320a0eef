// The room editor as the player sees it: a table held over the room on its way out of the bag, the table
// standing where it was let go, and the petting hand over the pet.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/game/house/editor/editor_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Both tests open Room3 on an offscreen backend and compare what it draws with stored reference
// images, so the 270 by 480 screen size has to match the backend's.
class RoomEditorScreenshotTest : public EditorFixture {
 protected:
  void SetUp() override {
    // The last argument 0 leaves a video driver already set in the environment as it is.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(270, 480);
    EditorFixture::SetUp();
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    // The address is read before the move below, which leaves backend empty; sdl_ owns nothing.
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    StoreSave(Furnished());
    Start(std::move(backend));
    OpenRoom("Room3");
  }
  void TearDown() override {
    EditorFixture::TearDown();
    // The screen size outlives the fixture, so a later test in the same process would otherwise
    // start at 270 by 480.
    engine::Screen::SetSize(540, 960);
  }
  void ExpectPicture(const char* reference) {
    // A frame is run first so the picture includes the last touch.
    runtime->RunFrames(1);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, reference)) << reference;
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(RoomEditorScreenshotTest, ATableOnItsWayFromTheBagAndWhereItStands) {
  OpenBag();
  engine::GameObject* handle = SlotHandleOf("Slot Panel", kMintTable);
  ASSERT_NE(handle, nullptr);
  const engine::Vector2 slot = ScreenOfElement(*handle), to{ScreenW() * 0.7f, ScreenH() * 0.45f};
  Press(slot);
  MoveTo({slot.x, slot.y + 10});
  MoveTo({slot.x, BarLine() + 30});
  MoveTo(to);
  ExpectPicture("editor_table_held");
  Release(to);
  runtime->RunFrames(2);
  ExpectPicture("editor_table_placed");
}

TEST_F(RoomEditorScreenshotTest, TheHandOverThePet) {
  OpenPantry();
  engine::GameObject* hand = FindAny("Manita");
  ASSERT_NE(hand, nullptr);
  const engine::Vector2 start = ScreenOfElement(*hand);
  const engine::Vector2 pet = ScreenOfWorld(runtime->FindWithTag("Mascota")->transform().position());
  Press(start);
  MoveTo({start.x + 10, start.y + 10}, 1);
  // The finger swings 3 pixels to either side of the pet and 20 above it, ending on the right at n
  // = 19.
  for (int n = 0; n < 20; ++n) MoveTo({pet.x + (n % 2 ? 3.0f : -3.0f), pet.y + 20}, 2);
  ExpectPicture("editor_petting");
  Release(pet);
}

}  // namespace
}  // namespace game
