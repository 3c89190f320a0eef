// The city's night look, put on once when the city starts by night; by day the scene keeps its own.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Sprite;
}  // namespace engine

namespace game {

class TimeControllerCity : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> ciudadNoche, palmeraNoche;
  engine::Ref<engine::SpriteRenderer> palmera, fondoCiudad;
  engine::Ref<engine::GameObject> fuente, arbolFurniture;
  engine::Color colorOscuro{0.8f, 0.8f, 0.8f, 1};
  std::vector<engine::Ref<engine::SpriteRenderer>> iconosCiudad;

  void Start() override;
  void PonNoche();
};

}  // namespace game
