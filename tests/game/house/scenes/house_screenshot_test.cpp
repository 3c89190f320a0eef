// Three rooms and a garden as the player sees them, with the header filled, against reference pictures.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/house/header_counters.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

class HouseScreenshotTest : public HouseFixture {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(270, 480);
    HouseFixture::SetUp();
  }
  void TearDown() override {
    HouseFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
};

TEST_F(HouseScreenshotTest, RoomsAndAGardenLookAsDrawn) {
  const std::pair<const char*, const char*> cases[] = {{"Room1", "house_room1"},
                                                       {"Room7", "house_room7"},
                                                       {"Igloo", "house_igloo"},
                                                       {"Room10", "house_garden1"}};
  for (const auto& [scene, reference] : cases) {
    SCOPED_TRACE(scene);
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    engine::SdlRenderBackend* sdl = backend.get();
    ASSERT_NE(sdl, nullptr);
    Start(std::move(backend));
    Open(scene);
    engine::GameObject* canvas = runtime->FindWithTag("Canvas");
    ASSERT_NE(canvas, nullptr);
    ActualizaStatsUI(FindHeaderTexts(*canvas), {12'500, 340, 1'250, 12, 4'200, 16'900});
    LevelNames(*canvas, nullptr);
    runtime->RunFrames(2);
    SDL_Surface* pixels = sdl->ReadPixels();
    EXPECT_TRUE(engine::testing::MatchesReference(pixels, reference)) << reference;
    SDL_FreeSurface(pixels);
    runtime.reset();
  }
}

}  // namespace
}  // namespace game
