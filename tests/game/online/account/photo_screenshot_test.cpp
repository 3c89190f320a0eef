// The photo screens as the player sees them, against reference pictures: the photo panel, a portrait, and
// the framed screen photo with and without the pet (each the very frame the capture writes); and the code
// window of the settings.
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/state/run_random.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

class PhotoScreenshot : public engine::testing::OnSmallScreen<HouseFixture> {
 protected:
  // The pet's wishes are drawn at random; a fixed seed keeps the pictures the same.
  void SetUp() override {
    OnSmallScreen::SetUp();
    ResetRunRandom(56);
  }
  // A held phone by default; the framed screen photo is made for a phone turned on its side.
  engine::SdlRenderBackend& OpenRoom(bool sideways = false) {
    const int width = sideways ? kHeight : kWidth, height = sideways ? kWidth : kHeight;
    engine::Screen::SetSize(width, height);
    auto backend = engine::SdlRenderBackend::Offscreen(width, height);
    engine::SdlRenderBackend* sdl = backend.get();
    Start(std::move(backend));
    Open("Room1");
    WaitForFade();
    return *sdl;
  }
};

TEST_F(PhotoScreenshot, ThePhotoPanel) {
  engine::SdlRenderBackend& sdl = OpenRoom();
  Tap("PhotoButton");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(sdl, "photo_panel"));
}

TEST_F(PhotoScreenshot, APortrait) {
  engine::SdlRenderBackend& sdl = OpenRoom();
  Tap("PhotoButton");
  Tap("RetratoButton");
  EXPECT_TRUE(engine::testing::MatchesReference(sdl, "photo_portrait"));
}

TEST_F(PhotoScreenshot, TheFramedScreenPhotoWithAndWithoutThePet) {
  engine::SdlRenderBackend& sdl = OpenRoom(true);
  Tap("PhotoButton");
  Tap("PantallaButton");
  EXPECT_TRUE(engine::testing::MatchesReference(sdl, "photo_screen_with_pet"));
  PassTime(1.1);
  runtime->RunFrames(2);
  Tap("PhotoButton");
  Tap("ConPetButton");
  Tap("PantallaButton");
  EXPECT_TRUE(engine::testing::MatchesReference(sdl, "photo_screen_without_pet"));
}

TEST_F(PhotoScreenshot, TheCodeWindow) {
  engine::SdlRenderBackend& sdl = OpenRoom();
  Tap("SettingsButton");
  Tap("RedeemButton");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(sdl, "redeem_code_window"));
}

}  // namespace
}  // namespace game
