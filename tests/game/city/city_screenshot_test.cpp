// The city map by day and by night, against reference pictures.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/game/city/city_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

class CityScreenshotTest : public CityFixture {
 protected:
  void SetUp() override {
    // The final 0 leaves a video driver already chosen in the environment alone.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(270, 480);
    CityFixture::SetUp();
  }
  void TearDown() override {
    // The base goes first, so the runtime is gone before the screen size changes under it.
    CityFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
};

TEST_F(CityScreenshotTest, TheCityByDayAndByNight) {
  const std::pair<int, const char*> cases[] = {{12, "city_day"}, {21, "city_night"}};
  for (const auto& [hour, reference] : cases) {
    SCOPED_TRACE(reference);
    // The city picks its look once, as it starts, so the clock has to be set before OpenCity.
    ClockAt(hour);
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    engine::SdlRenderBackend* sdl = backend.get();
    ASSERT_NE(sdl, nullptr);
    Start(std::move(backend));
    OpenCity();
    runtime->RunFrames(2);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference)) << reference;
    // Ends this round's runtime before the next is built; sdl must not be used after this.
    runtime.reset();
  }
}

}  // namespace
}  // namespace game
