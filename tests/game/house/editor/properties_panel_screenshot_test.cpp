// The properties panel beside a selected table, with the rotation dial open and the table turned by a
// finger held on the dial, as the player sees it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sdl_render_backend.h"
#include "tests/game/house/editor/properties_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

class PropertiesPanelScreenshotTest : public engine::testing::OnSmallScreen<PropertiesFixture> {
 protected:
  void SetUp() override {
    OnSmallScreen::SetUp();
    auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    StoreSave(Furnished());
    Start(std::move(backend));
    OpenRoom("Room3");
    OpenBag();
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(PropertiesPanelScreenshotTest, ATableTurnedOnTheDialBesideItsToolBar) {
  engine::GameObject& table = PlaceInRoom(kMintTable, {-1.9f, -1.3f, 0});
  TouchItem(table);
  Tap("RotationButton");
  const engine::Vector2 c = DialCentre();
  const float r = 30, a = 0.6f;  // up and to the left: about a tenth of a turn
  Press({c.x - r * std::cos(a), c.y + r * std::sin(a)});
  runtime->RunFrames(3);
  ASSERT_EQ(DialLabel(), "34");
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "editor_properties_dial"));
  Release({c.x - r * std::cos(a), c.y + r * std::sin(a)});
}

}  // namespace
}  // namespace game
