// The custom chest panel as the player sees it: three entries, one chosen, its price on the sell button.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/game/house/editor/chest_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Draws the chest panel into a 270 x 480 offscreen picture and compares it with a stored
// reference. SetUp fixes the screen size before the scene is made, stores the save, and then
// starts the game on the offscreen backend. TearDown sets the size to 540 x 960 again, because it
// is shared with other tests.
class ChestScreenshotTest : public ChestFixture {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(270, 480);
    ChestFixture::SetUp();
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    // Taken before the backend is moved into Start; the pointer does not own it.
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    StoreSave(WithChest());
    Start(std::move(backend));
    OpenRoom("Room1");
  }
  void TearDown() override {
    ChestFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(ChestScreenshotTest, ThePanelOfAChestHoldingThreeThingsWithOneChosen) {
  OpenBag();
  engine::GameObject* chest = PullIntoRoom(kWoodenChest, {ScreenW() * 0.7f, ScreenH() * 0.5f});
  ASSERT_NE(chest, nullptr);
  for (int id : {kMintTable, kLilacWindow, kBronzeTrophy}) {
    engine::GameObject* item = PullIntoRoom(id, {ScreenW() * 0.3f, ScreenH() * 0.55f});
    ASSERT_NE(item, nullptr);
    DragItemTo(*item, ScreenOfWorld(chest->transform().position()));
  }
  OpenChestPanel(*chest);
  TapObject(*SlotOfEntry(0));
  // One more frame draws the choice before the picture is compared.
  runtime->RunFrames(1);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "editor_chest_panel"));
}

}  // namespace
}  // namespace game
