// The gardens' night look, put on once when a garden starts by night: the moon for the sun, the night
// hedge, lawn and plots, the clouds gone, the stars out and the garden in the shade.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GardenTimeController : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> spriteWallGardenNight, spriteFloorGardenNight, spriteLuna, dirtPlotNight;
  engine::Ref<engine::SpriteRenderer> rendererSol, rendererWallpaper;
  std::vector<engine::Ref<engine::SpriteRenderer>> renderersFloor, renderersDirtPlots;
  std::vector<engine::Ref<engine::GameObject>> nubes, estrellas;
  engine::Ref<engine::GameObject> oscuridadCapa;

  // By day the garden keeps the look it was built with.
  void Start() override;
  void PonNoche();
};

}  // namespace game
