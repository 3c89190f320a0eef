// Finds the topmost world object under a point, for the event system; physics provides it.
#pragma once

#include "engine/base/math.h"

namespace engine {

class GameObject;

class WorldPicker {
 public:
  virtual ~WorldPicker() = default;
  // The object whose collider contains the world point, in the picker's documented order; none if empty.
  virtual GameObject* PickAt(Vector2 worldPoint, unsigned layerMask = ~0u) const = 0;
};

}  // namespace engine
