// The garden's share of a house scene: its planting plots along the front of the lawn, each with its
// hidden young plant and five empty fruit slots.
#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace game {

struct GardenPlots {
  int first = 0;  // plot number of the first plot
  int count = 0;
};

void BuildPlots(engine::Scene& scene, GardenPlots plots);

}  // namespace game
