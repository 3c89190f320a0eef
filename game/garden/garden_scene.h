// The garden's share of a house scene: its planting plots along the lawn, each with its hidden young
// plant and five empty fruit slots; the sky's clouds and the clock; and in an own garden the harvest
// and removal, the plot panel with its pages, the removal's confirmation and the tree information.
#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {

struct GardenPlots {
  int first = 0;  // plot number of the first plot
  int count = 0;
  // The lawn the camera can show, from its left pan limit's view to its right one's.
  float fromX = -2.8f, toX = 2.8f;
};

void BuildPlots(engine::Scene& scene, GardenPlots plots);

struct GardenSceneSpec {
  int room = 0;  // the navigator's number: 10, 11, ... or the visited twin's
  bool own = false;
  GardenPlots plots;
};
// The clouds and the clock in every garden; the harvest, the panels and their buttons in an own one.
void BuildGardenParts(engine::Scene& scene, engine::Transform& canvas, const GardenSceneSpec& garden);

}  // namespace game
