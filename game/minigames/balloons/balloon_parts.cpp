/*
 * Gives balloon-scene objects behaviour that runs from their own component callbacks. Balloons and
 * coin pop-ups move a little each frame and schedule their own destruction, while bursts are only
 * hidden, so one object can be shown again and again. The camera shake is driven from outside by
 * setting a duration, which it counts down itself.
 */
#include "game/minigames/balloons/balloon_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/time/time_state.h"
#include "game/core/state/run_random.h"

namespace game {

void GloboMinijuego::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("esMalo", esMalo);
  visit("esDeCoin", esDeCoin);
  visit("esDeXP", esDeXP);
  visit("cantidadDeCoin", cantidadDeCoin);
  visit("cantidadXP", cantidadXP);
  visit("sentido", sentido);
  visit("color", color);
}

void GloboMinijuego::Start() {
  runtime()->Destroy(gameObject(), kLifetime);
}

void GloboMinijuego::Update() {
  // At 0.02 s a frame the step is 5 × 0.02 = 0.1 units. Only the exact word "izquierda" makes it
  // negative; any other value drifts right.
  const float step = kSpeed * engine::Time::deltaTime() * (sentido == "izquierda" ? -1.0f : 1.0f);
  transform().Translate(transform().TransformDirection({step, 0, 0}));
}

void ExplosionGlobo::OnEnable() {
  // A hide still pending from an earlier showing is dropped first, or it could cut the new one
  // short.
  CancelInvoke();
  Invoke([this] { gameObject().SetActive(false); }, kShown);
}

void CoinMinigameBalloon::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("subida", subida);
}

void CoinMinigameBalloon::OnEnable() {
  runtime()->Destroy(gameObject(), kShown);
}

void CoinMinigameBalloon::Update() {
  transform().SetPosition(transform().position() + engine::Vector3{0, subida * engine::Time::deltaTime(), 0});
}

engine::Transform& CameraShake2::Shaken() {
  engine::Transform* shaken = camTransform.Get();
  return shaken ? *shaken : transform();
}

void CameraShake2::OnEnable() {
  // The rest position is taken when the component is enabled. Update places the camera relative to
  // it in each frame, also when no shake runs, so offsets never add up and other movement of this
  // transform is overwritten.
  originalPos = Shaken().localPosition();
}

// A random point inside the unit sphere times the amount, while the shake lasts.
void CameraShake2::Update() {
  engine::Transform& shaken = Shaken();
  if (shakeDuration > 0) {
    engine::Vector3 offset;
    // Draws come from a cube, so points outside the sphere are thrown away and drawn again: (1, 1,
    // 0) has squared length 2 and is rejected.
    do {
      offset = {RunRandom().Float(-1, 1), RunRandom().Float(-1, 1), RunRandom().Float(-1, 1)};
    } while (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z > 1);
    shaken.SetLocalPosition(originalPos + offset * shakeAmount);
    // A decreaseFactor of 2 makes a 0.5 s shake last about 0.25 s.
    shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
  } else {
    shakeDuration = 0;
    shaken.SetLocalPosition(originalPos);
  }
}

}  // namespace game
