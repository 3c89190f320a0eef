// The city map: its scene from the city package, the way out to every destination, the night look,
// and the minigame lobby.
#include "engine/core/object_template.h"
#include "game/city/city_map_parts.h"
#include "game/city/city_navigation.h"
#include "game/city/city_scene.h"
#include "game/city/time_controller_city.h"
#include "game/core/game_module.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<CityNavigation>("CityNavigation");
  registry.Register<TimeControllerCity>("TimeControllerCity");
  registry.Register<CityButton>("CityButton");
  registry.Register<FollowWorldPoint>("FollowWorldPoint");
  registry.Register<DragToPan>("DragToPan");
}

}  // namespace

const GameModule& CityModule() {
  static constexpr GameModule module{
      .folder = "city", .registerComponents = RegisterComponents, .registerScenes = RegisterCityScenes};
  return module;
}

}  // namespace game
