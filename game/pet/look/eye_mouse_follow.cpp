// The eye-follow step of every pet figure's eyes.
#include "game/pet/look/eye_mouse_follow.h"

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {
namespace {

// Searches under the object's own parent, so the two eyes can use the same names within different
// parents. An empty name or an object without a parent gives null.
engine::GameObject* Sibling(const engine::GameObject& self, const std::string& name) {
  if (name.empty() || !self.transform().parent()) return nullptr;
  engine::Transform* found = self.transform().parent()->Find(name);
  return found ? &found->gameObject() : nullptr;
}

}  // namespace

void EyeMouseFollow::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("factor", factor);
  visit("limit", limit);
  // The template gives names, not objects; they must be filled in before Awake, which turns them
  // into references.
  visit("centroReferenciaOjo", restName_);
  visit("reference", referenceName_);
}

void EyeMouseFollow::Awake() {
  // A reference already set from code wins over the template's name.
  if (!centroReferenciaOjo) centroReferenciaOjo = Sibling(gameObject(), restName_);
  if (!reference) reference = Sibling(gameObject(), referenceName_);
}

// With factor 0.25 and limit 0.08, a pointer 0.2 from the reference moves the eye 0.05; at 1.0 the
// offset of 0.25 is cut to 0.08 in the same direction. If either object is missing, the eye stays
// where it is.
engine::Vector3 EyeMouseFollow::FollowPoint(engine::Vector3 pointerWorld) const {
  const engine::GameObject* rest = centroReferenciaOjo.Get();
  const engine::GameObject* from = reference.Get();
  if (!rest || !from) return transform().position();
  pointerWorld.z = 0;
  engine::Vector3 offset = (pointerWorld - from->transform().position()) * factor;
  // Removes the reference's own depth, which would otherwise count in the length.
  offset.z = 0;
  const float length = offset.Length();
  if (length > limit && length > 0) offset = offset * (limit / length);
  return rest->transform().position() + offset;
}

void EyeMouseFollow::Update() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  transform().SetPosition(FollowPoint(camera->ScreenToWorldPoint(engine::Input::mousePosition())));
}

}  // namespace game
