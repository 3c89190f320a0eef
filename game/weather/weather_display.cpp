/*
 * Builds the weather part of a house scene and wires it to one WeatherController.
 * BuildWeatherDisplay creates the controller, loads its sprites, makes the rain and snow emitters
 * and the button, then has BuildPanel add the panel with one choice per weather. Clicks reach the
 * controller through the listeners that OnClick adds. The sprites must be loaded before BuildPanel
 * runs, because it puts them on the panel's icons while building.
 */
#include "game/weather/weather_display.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_settings.h"
#include "game/weather/weather_controller.h"

namespace game {
namespace {

using ui::Place;

// Falling drops or flakes across the top of the view; they follow the camera as it pans. A fixed seed
// makes the same shower every time.
engine::ParticleSystem& Precipitation(engine::Scene& scene, std::string name, std::string_view sprite,
                                      float speed, float size, unsigned seed) {
  // With no main camera the emitter gets no parent, and the position below then counts from the
  // world's origin.
  engine::Camera* camera = engine::Camera::main();
  engine::GameObject& object = scene.CreateObject(std::move(name), camera ? &camera->transform() : nullptr);
  object.transform().SetLocalPosition({0, 5.5f, 10});
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  // Nothing falls until the controller calls Play. Rain at speed 6 with a life of 3 seconds
  // travels about 18 units, snow at 1.5 about 4.5; 40 a second for 3 seconds keeps about 120
  // alive. World space leaves drops already in the air where they are while the emitter moves with
  // the camera.
  particles.ReadFields({{"playOnAwake", false},
                        {"startLifetime", 3},
                        {"startSpeed", -speed},
                        {"startSize", size},
                        {"rateOverTime", 40},
                        {"spreadAngle", 60},
                        {"simulationSpace", "World"},
                        {"sprite", sprite},
                        {"seed", seed},
                        {"sortingOrder", 60}});
  return particles;
}

void OnClick(engine::GameObject& object, engine::Ref<WeatherController> weather,
             void (WeatherController::*call)()) {
  // A Button already on the object is reused, so a second call adds a listener and not another
  // Button.
  auto* button = object.GetComponent<engine::Button>();
  if (!button) button = &object.AddComponent<engine::Button>();
  // The listener holds the Ref and asks it at each click, so a click does nothing once the Ref
  // yields null.
  button->onClick().AddListener([weather, call] {
    if (WeatherController* w = weather.Get()) (w->*call)();
  });
}

void BuildPanel(engine::Transform& canvas, WeatherController& weather) {
  engine::GameObject& panel = ui::MakePanel(canvas, "PanelDeClima", Place::At(0, 1, 520, 560, 340, -760));
  weather.panelDeClima = &panel;
  engine::Image& current =
      ui::MakeImage(panel.transform(), "IconoClima2", Place::At(0.5f, 1, 100, 100, 0, -90));
  current.SetRaycastTarget(false);
  weather.iconoClima2 = &current;
  const std::pair<const char*, void (WeatherController::*)()> kinds[] = {
      {"Soleado", &WeatherController::ClimaSoleado},
      {"Nublado", &WeatherController::ClimaNublado},
      {"Frio", &WeatherController::ClimaFrio},
      {"Lluvioso", &WeatherController::ClimaLluvioso},
      {"Ventoso", &WeatherController::ClimaVentoso}};
  // The two arrays run in parallel: entry i here must belong to entry i of kinds. A new kind needs
  // an entry in both, as the loop counts kinds alone. Ventoso pairs with iconoVentisca.
  const std::shared_ptr<engine::Sprite>* icons[] = {&weather.iconoSoleado, &weather.iconoNublado,
                                                    &weather.iconoFrio, &weather.iconoLluvioso,
                                                    &weather.iconoVentisca};
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    // Three to a row, 160 apart across and 150 down: index 2 lands at (160, -250) and index 4, the
    // last, at (0, -400). The division is done on integers before the cast, which is what gives
    // whole rows.
    const float x = -160.0f + 160.0f * static_cast<float>(i % 3),
                y = -250.0f - 150.0f * static_cast<float>(i / 3);
    engine::Image& back = ui::MakeImage(panel.transform(), std::string("Clima") + kinds[i].first,
                                        Place::At(0.5f, 1, 130, 130, x, y), "UI/ButtonRound");
    engine::Image& icon = ui::MakeImage(back.transform(), "Icon", Place::At(0.5f, 0.5f, 90, 90));
    icon.SetSprite(*icons[i]);
    // Presses pass through the icon to the round image behind it, which carries the Button.
    icon.SetRaycastTarget(false);
    OnClick(back.gameObject(), &weather, kinds[i].second);
  }
  engine::Image& close =
      ui::MakeImage(panel.transform(), "CerrarClima", Place::At(1, 1, 80, 80, -30, -30), "UI/ButtonClose");
  OnClick(close.gameObject(), &weather, &WeatherController::DesactivaPanelClima);
}

}  // namespace

WeatherController& BuildWeatherDisplay(engine::Scene& scene, engine::Transform& canvas) {
  engine::GameObject& holder = scene.CreateObject("Weather");
  auto& weather = holder.AddComponent<WeatherController>();
  weather.weatherSource = GameSettings::Get().Get("weatherSource");
  weather.iconoSoleado = engine::Pictures::SpriteOrPlaceholder("Weather/Sunny");
  weather.iconoNublado = engine::Pictures::SpriteOrPlaceholder("Weather/Cloudy");
  weather.iconoLluvioso = engine::Pictures::SpriteOrPlaceholder("Weather/Rainy");
  weather.iconoVentisca = engine::Pictures::SpriteOrPlaceholder("Weather/Windy");
  weather.iconoFrio = engine::Pictures::SpriteOrPlaceholder("Weather/Cold");
  weather.gardenSunnyWallpaper = engine::Pictures::SpriteOrPlaceholder("Weather/GardenSunny");
  weather.gardenRainyWallpaper = engine::Pictures::SpriteOrPlaceholder("Weather/GardenRainy");
  weather.gardenSnowyWallpaper = engine::Pictures::SpriteOrPlaceholder("Weather/GardenSnowy");
  // Looked up by name once, so the object has to exist by now; Show skips the wallpaper when there
  // is none.
  weather.gardenWallpaper = scene.runtime().Find("GardenWallpaper");
  weather.rain = &Precipitation(scene, "Rain", "Weather/RainDrop", 6, 0.18f, 11);
  weather.snow = &Precipitation(scene, "Snow", "Weather/Snowflake", 1.5f, 0.16f, 23);

  // The weather button closes the column of event buttons under the header's left end.
  engine::Image& button =
      ui::MakeImage(canvas, "BotonClima", Place::At(0, 1, 110, 110, 80, -700), "UI/ButtonRound");
  weather.botonActivaPanel = &button.gameObject();
  engine::Image& icon = ui::MakeImage(button.transform(), "IconoClima", Place::At(0.5f, 0.5f, 100, 100));
  icon.SetRaycastTarget(false);
  weather.iconoClima = &icon;
  engine::Text& grados =
      ui::MakeText(button.transform(), "GradosClima", Place::At(0.5f, 0, 160, 50, 0, -22), "", 36,
                   engine::TextAnchor::kMiddleCenter, engine::Color::FromBytes(74, 58, 84));
  grados.SetRaycastTarget(false);
  weather.gradosClima = &grados;
  OnClick(button.gameObject(), &weather, &WeatherController::ActivaPanelClima);
  BuildPanel(canvas, weather);
  return weather;
}

}  // namespace game
