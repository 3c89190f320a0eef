// Moves an eye from its rest point towards the pointer: the pointer's offset from the reference object
// times `factor`, cut to the length `limit`.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class EyeMouseFollow : public engine::Behaviour {
 public:
  float factor = 0.25f;
  float limit = 0.08f;
  engine::Ref<engine::GameObject> centroReferenciaOjo;  // the rest point
  engine::Ref<engine::GameObject> reference;

  // Template fields: "factor", "limit", and the sibling names "centroReferenciaOjo" and "reference".
  void VisitFields(engine::FieldVisitor& visit) override;
  void Awake() override;
  void Update() override;

  // Where the eye goes for a pointer at `pointerWorld` (depth ignored).
  engine::Vector3 FollowPoint(engine::Vector3 pointerWorld) const;

 private:
  std::string restName_;
  std::string referenceName_;
};

}  // namespace game
