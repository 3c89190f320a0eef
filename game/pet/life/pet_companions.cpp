/*
 * Moves the shadow and turns the paw once a frame; the shadow's tag counts only if VisitFields
 * sets it before Start, which looks the figure up once.
 */
#include "game/pet/life/pet_companions.h"

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/time/time_state.h"

namespace game {

void PetShadow::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("mascota", tag_);
}

void PetShadow::Start() {
  if (!mascota && runtime()) mascota = runtime()->FindWithTag(tag_);
}

void PetShadow::Update() {
  const engine::GameObject* pet = mascota.Get();
  if (!pet) return;
  // Only x follows, so a hovering pet leaves its shadow on the floor.
  const engine::Vector3 own = transform().position();
  transform().SetPosition({pet->transform().position().x, own.y, own.z});
}

void PawMovement::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("vel", vel);
}

void PawMovement::Start() {
  rect = gameObject().GetComponent<engine::RectTransform>();
}

void PawMovement::Update() {
  engine::Transform& t = transform();
  engine::Vector3 angles = t.localEulerAngles();
  // 50 degrees a second at vel 1; a negative vel turns it the other way.
  angles.z += engine::Time::deltaTime() * 50 * vel;
  t.SetLocalEulerAngles(angles);
}

}  // namespace game
