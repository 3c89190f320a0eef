/*
 * Throws a projectile from this object's position each time the component is enabled: OnEnable
 * starts a coroutine that waits, takes speed and flight time from ArcFor, then moves the
 * projectile frame by frame.
 */
#include "game/core/world/throw_simulation.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/time/time_state.h"

namespace game {

ThrowSimulation::Arc ThrowSimulation::ArcFor(float distance, float angleDegrees, float g) {
  const float theta = angleDegrees * 0.017453292f;
  // The range formula d = v² sin(2θ) / g solved for v. At 45 degrees with distance and g both 9.8,
  // v is 9.8, vx about 6.93 and the flight about 1.41 seconds. The angle must lie between 0 and 90
  // degrees, both excluded.
  const float v = std::sqrt(distance / (std::sin(2 * theta) / g));
  const float vx = v * std::cos(theta);
  return {v, vx, v * std::sin(theta), distance / vx};
}

void ThrowSimulation::Awake() {
  myTransform = &gameObject();
}

void ThrowSimulation::OnEnable() {
  StartCoroutine(SimulateProjectile());
}

void ThrowSimulation::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("firingAngle", firingAngle);
  visit("gravity", gravity);
}

engine::Task ThrowSimulation::SimulateProjectile() {
  co_await engine::WaitForSeconds(1.5f);
  engine::GameObject* projectile = Projectile.Get();
  const engine::GameObject* target = Target.Get();
  if (!projectile || !target) co_return;
  engine::Transform& p = projectile->transform();
  p.SetPosition(transform().position());
  const Arc arc =
      ArcFor(engine::Vector3::Distance(p.position(), target->transform().position()), firingAngle, gravity);
  p.SetRotation(engine::Quaternion::Identity());  // facing the world's forward axis
  float elapsed = 0;
  while (elapsed < arc.flightTime) {
    const float dt = engine::Time::deltaTime();
    p.Translate(p.TransformDirection({0, (arc.vy - gravity * elapsed) * dt, arc.vx * dt}));
    elapsed += dt;
    co_await engine::NextFrame();
    // The projectile may be destroyed during the wait, and p refers into it.
    if (!Projectile) co_return;
  }
}

}  // namespace game
