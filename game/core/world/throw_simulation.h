// A projectile thrown on a ballistic arc to a target, started each time its object is shown.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace game {

class ThrowSimulation : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Target;
  float firingAngle = 45;
  float gravity = 9.8f;
  engine::Ref<engine::GameObject> Projectile;
  engine::Ref<engine::GameObject> myTransform;

  struct Arc {
    float velocity, vx, vy, flightTime;
  };
  // The launch speed, its two parts and the flight time for a distance.
  static Arc ArcFor(float distance, float angleDegrees, float gravity);

  void Awake() override;
  void OnEnable() override;
  void VisitFields(engine::FieldVisitor& visit) override;

 private:
  engine::Task SimulateProjectile();
};

}  // namespace game
