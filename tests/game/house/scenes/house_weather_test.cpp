// The weather display of the house scenes: each kind's icon, size and temperature, the garden's
// wallpaper and rain or snow in rooms 11 and 12 only, the panel, and a rainy garden as drawn.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/platform/local_clock.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/house/header_counters.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/weather/weather_controller.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

class HouseWeatherTest : public HouseFixture {
 protected:
  WeatherController& Weather() {
    auto* weather = runtime->FindObjectOfType<WeatherController>();
    EXPECT_NE(weather, nullptr);
    return *weather;
  }
  std::string GardenWallpaper() {
    return FindAny("GardenWallpaper")->GetComponent<engine::SpriteRenderer>()->sprite()->name();
  }
  bool Raining() { return Weather().rain->isPlaying(); }
  bool Snowing() { return Weather().snow->isPlaying(); }
};

TEST_F(HouseWeatherTest, EachKindShowsItsIconAtItsSizeWithItsTemperature) {
  struct Case {
    void (WeatherController::*kind)();
    const char* icon;
    engine::Vector2 size;
    const char* grados;
  };
  const Case cases[] = {{&WeatherController::ClimaSoleado, "Sunny", {100, 100}, "39\u00baC"},
                        {&WeatherController::ClimaNublado, "Cloudy", {100, 70}, "20\u00baC"},
                        {&WeatherController::ClimaFrio, "Cold", {90, 100}, "2\u00baC"},
                        {&WeatherController::ClimaLluvioso, "Rainy", {100, 70}, "15\u00baC"},
                        {&WeatherController::ClimaVentoso, "Windy", {110, 91}, "23\u00baC"}};
  Open("Room5");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);  // a sprite is named by the last part of its path
    (Weather().*c.kind)();
    for (engine::Image* icon : {Weather().iconoClima.Get(), Weather().iconoClima2.Get()}) {
      EXPECT_EQ(icon->sprite()->name(), c.icon);
      EXPECT_EQ(icon->gameObject().GetComponent<engine::RectTransform>()->sizeDelta(), c.size);
    }
    EXPECT_EQ(Weather().gradosClima->text(), c.grados);
    // Outside the gardens with weather nothing falls.
    EXPECT_FALSE(Raining());
    EXPECT_FALSE(Snowing());
  }
}

TEST_F(HouseWeatherTest, ColdInTheGardenSnowsAndStopsTheRain) {
  Open("Room11");
  Weather().ClimaLluvioso();
  EXPECT_EQ(GardenWallpaper(), "GardenRainy");
  EXPECT_TRUE(Raining());
  Weather().ClimaFrio();
  EXPECT_EQ(GardenWallpaper(), "GardenSnowy");
  EXPECT_TRUE(Snowing());
  EXPECT_FALSE(Raining());
  Weather().ClimaSoleado();
  EXPECT_EQ(GardenWallpaper(), "GardenSunny");
  EXPECT_TRUE(Snowing());  // only the cold and rainy kinds touch the falling
}

TEST_F(HouseWeatherTest, SunAfterRainInRoomTwelveLeavesTheRainFalling) {
  Open("Room12");
  Weather().ClimaLluvioso();
  Weather().ClimaSoleado();
  EXPECT_TRUE(Raining());
  EXPECT_FALSE(Snowing());
}

TEST_F(HouseWeatherTest, ThePanelOpensFromTheWeatherButtonAndChoosesAKind) {
  Open("Room1");
  EXPECT_EQ(TextOf("GradosClima")->text(), "39\u00baC");  // each scene opens on a sunny day
  Tap("BotonClima");
  ASSERT_TRUE(FindAny("PanelDeClima")->activeSelf());
  EXPECT_FALSE(FindAny("BotonClima")->activeSelf());
  Tap("ClimaLluvioso");
  Tap("CerrarClima");
  EXPECT_FALSE(FindAny("PanelDeClima")->activeSelf());
  EXPECT_TRUE(FindAny("BotonClima")->activeSelf());
  EXPECT_EQ(TextOf("GradosClima")->text(), "15\u00baC");
}

TEST_F(HouseWeatherTest, TheWeatherRequestEndsEmptyWithoutAnAddress) {
  Open("Room1");
  Weather().climaActual = "stale";
  Weather().RepiteCorrutinaTiempo();
  runtime->Step();
  EXPECT_EQ(Weather().climaActual, "");
  EXPECT_EQ(Weather().climaOnline, "");
}

using HouseWeatherScreenshotTest = engine::testing::OnSmallScreen<HouseFixture>;

TEST_F(HouseWeatherScreenshotTest, RainInTheGardenLooksAsDrawn) {
  // The garden's clock shows the device's time of day.
  engine::LocalClock::Fix(std::chrono::sys_days{std::chrono::March / 5 / 2024} + std::chrono::hours{14});
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  Open("Room11");
  // The pet stays where it stands: the picture is about the weather.
  if (auto* pet = runtime->FindObjectOfType<InteractuablePetController>())
    pet->randomRange = [](int low, int) { return low; };
  engine::GameObject* canvas = runtime->FindWithTag("Canvas");
  ActualizaStatsUI(FindHeaderTexts(*canvas), {12'500, 340, 1'250, 12, 4'200, 16'900});
  runtime->RunFrames(60);  // the room's own surfaces are back from the save
  runtime->FindObjectOfType<WeatherController>()->ClimaLluvioso();
  runtime->RunFrames(90);  // the drops reach the floor
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "house_garden2_rain"));
}

}  // namespace
}  // namespace game
