// A sky band of two pictures scrolling slowly to the left; a picture that passes the far point wraps
// back to the spawn point.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class MoveSkyLeft : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> objetoAMover, objeto2AMover;
  float velocidad = 0.2f;        // world units per second
  float distanciaMaximaX = -20;  // the x at which a picture wraps
  float spawnPointX = 20;        // the x it wraps to

  void Update() override;
};

}  // namespace game
