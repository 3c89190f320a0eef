// The weather display of the house scenes, the sky band and the gardens' night look.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/weather/garden_night_look.h"
#include "game/weather/move_sky_left.h"
#include "game/weather/weather_controller.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<WeatherController>("WeatherController");
  registry.Register<MoveSkyLeft>("MoveSkyLeft");
  registry.Register<GardenTimeController>("GardenTimeController");
}

}  // namespace

const GameModule& WeatherModule() {
  static constexpr GameModule module{.folder = "weather", .registerComponents = RegisterComponents};
  return module;
}

}  // namespace game
