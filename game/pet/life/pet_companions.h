// Two small companions of the pet figure: the shadow that follows the pet along the floor and a paw
// picture that spins.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {

class PetShadow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> mascota;
  // "mascota": the tag of the pet figure (found at start when not set).
  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;

 private:
  std::string tag_ = "Mascota";
};

class PawMovement : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rect;
  float vel = 1;
  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
};

}  // namespace game
