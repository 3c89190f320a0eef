// Small parts of the city map: the mark a package building carries to name its way out, the label or
// button that stays over a building while the map pans, and the drag that pans the map.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class MoveCamera;

// On a building of the city package: the destination operation its button runs ("GoToClothes").
class CityButton : public engine::Behaviour {
 public:
  std::string operation;
  void VisitFields(engine::FieldVisitor& visit) override;
};

// Keeps a screen element over a point of the world (a building plus an offset) after the camera moved.
class FollowWorldPoint : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Vector3 offset;
  void LateUpdate() override;
};

// A drag on the map moves the camera the other way, so the map follows the finger; the camera's clamp
// keeps it inside the limits.
class DragToPan : public engine::Behaviour {
 public:
  engine::Ref<MoveCamera> controller;
  unsigned PointerEvents() const override { return engine::kDrag | engine::kBeginDrag | engine::kEndDrag; }
  void OnDrag(const engine::PointerEventData& event) override;
};

}  // namespace game
