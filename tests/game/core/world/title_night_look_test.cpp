// The night look of the start-up and title screens, by the device's clock.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/world/title_night_look.h"

namespace game {
namespace {

// The pictures are blank and alike, so the name is what tells one sprite from another in the
// checks.
std::shared_ptr<engine::Sprite> Picture(const char* name) {
  auto sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture>(name, 4, 4), 100);
  sprite->SetName(name);
  return sprite;
}

// The table has two night hours and two day hours, with 8 as the first hour of the day. A fresh
// runtime for each hour keeps the night look of one case from reaching the next.
TEST(TitleNightLookTest, TheMoonAndTheNightBackgroundOnlyByNight) {
  struct Case {
    int hour;
    bool night;
  };
  for (const Case c : {Case{21, true}, Case{6, true}, Case{12, false}, Case{8, false}}) {
    SCOPED_TRACE(c.hour);
    using namespace std::chrono;
    // The clock is fixed before the runtime exists, so nothing in it can see the real hour.
    engine::LocalClock::Fix(sys_days{2026y / 6 / 20} + hours{c.hour});
    engine::Runtime runtime;
    engine::GameObject& canvas = runtime.CreateObject("Canvas");
    engine::EnsureRectTransform(canvas);
    auto& sun = engine::CreateUiObject("Sol", &canvas.transform()).AddComponent<engine::Image>();
    auto& background = engine::CreateUiObject("Fondo", &canvas.transform()).AddComponent<engine::Image>();
    sun.SetSprite(Picture("sun"));
    background.SetSprite(Picture("day"));
    engine::GameObject& cloud = runtime.CreateObject("Nube");
    auto& title = runtime.CreateObject("Time").AddComponent<TimeControllerMainTitle>();
    // The night pictures are handed over ready made here; the next test gives names to load
    // instead. The fields are filled before the first frame, because that frame applies the look.
    title.luna = Picture("moon");
    title.imagenFondoNoche = Picture("night");
    title.rendererSol = &sun;
    title.rendererimagenFondo = &background;
    // Objects in this list are switched off by night and left active by day.
    title.objetosAOcultar = {&cloud};
    runtime.Step();
    EXPECT_EQ(sun.sprite()->name(), c.night ? "moon" : "sun");
    EXPECT_EQ(background.sprite()->name(), c.night ? "night" : "day");
    EXPECT_EQ(cloud.activeSelf(), !c.night);
  }
  engine::LocalClock::Reset();
}

// Named night pictures are read when the night look goes on, and by day not at all.
TEST(TitleNightLookTest, NamedNightPicturesAreReadOnlyByNight) {
  for (const int hour : {22, 12}) {
    SCOPED_TRACE(hour);
    const bool night = hour == 22;
    using namespace std::chrono;
    engine::LocalClock::Fix(sys_days{2026y / 6 / 20} + hours{hour});
    engine::Runtime runtime;
    engine::GameObject& canvas = runtime.CreateObject("Canvas");
    engine::EnsureRectTransform(canvas);
    auto& sun = engine::CreateUiObject("Sol", &canvas.transform()).AddComponent<engine::Image>();
    auto& background = engine::CreateUiObject("Fondo", &canvas.transform()).AddComponent<engine::Image>();
    sun.SetSprite(Picture("sun"));
    background.SetSprite(Picture("day"));
    auto& title = runtime.CreateObject("Time").AddComponent<TimeControllerMainTitle>();
    // Only the names are set, so the two sprites stay null until something loads them.
    title.moonPicture = "Sky/Moon";
    title.nightBackgroundPicture = "Backgrounds/TitleNight";
    title.rendererSol = &sun;
    title.rendererimagenFondo = &background;
    runtime.Step();
    // By day the sprites must still be null, which shows that the pictures were not read at all.
    EXPECT_EQ(title.luna != nullptr, night);
    EXPECT_EQ(title.imagenFondoNoche != nullptr, night);
    // Compares the sprite objects themselves: by night the sun shows the very picture that was
    // loaded. By day one side is null and the other is the day picture, so they differ.
    EXPECT_EQ(sun.sprite() == title.luna, night);
    EXPECT_EQ(background.sprite() == title.imagenFondoNoche, night);
  }
  engine::LocalClock::Reset();
}

}  // namespace
}  // namespace game
