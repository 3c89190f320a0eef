// Collider settings, the body a collider joins, and tests against its Box2D pieces.
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

// Keeps a collider's settings, ties it to its scene's physics world and answers point and bounds
// tests from its Box2D fixtures. OnRegister() adds the collider to the world, while OnUnregister()
// and the destructor take it out if link_->world is set. Both geometry tests call Sync() on that
// world before they read the fixtures, so pending changes are applied first. A new offset or
// freshly read fields raise the shape version, which asks the world for a rebuild.
Collider2D::~Collider2D() {
  if (link_->world) link_->world->RemoveCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
}

void Collider2D::SetOffset(Vector2 offset) {
  // Setting the same offset again returns early and so costs no rebuild.
  if (offset == offset_) return;
  offset_ = offset;
  MarkShapeChanged();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  material_ = std::move(material);
}

float Collider2D::friction() const {
  if (material_) return material_->friction();
  // The body is looked up only when the collider has no material of its own, as the search may
  // climb through all ancestors.
  Rigidbody2D* body = attachedRigidbody();
  if (body && body->sharedMaterial()) return body->sharedMaterial()->friction();
  return PhysicsMaterial2D::kDefaultFriction;
}

float Collider2D::bounciness() const {
  if (material_) return material_->bounciness();
  Rigidbody2D* body = attachedRigidbody();
  if (body && body->sharedMaterial()) return body->sharedMaterial()->bounciness();
  return 0;
}

void Collider2D::SetEnabled(bool value) {
  enabled_ = value;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The walk begins at the collider's own object, so a body there wins over one on a parent.
  // Removed bodies are passed over and the search goes on upwards.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* body = ComponentAs<Rigidbody2D>(c.get());
      if (body && !body->IsRemoved()) return body;
    }
  }
  return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  if (!link_->world) return false;
  link_->world->Sync();
  // A collider may consist of several convex fixtures, so a hit in one is enough; with no fixtures
  // the answer is false.
  return std::any_of(link_->fixtures.begin(), link_->fixtures.end(), [&](const b2Fixture* f) {
    return f->TestPoint({worldPoint.x, worldPoint.y});
  });
}

Rect Collider2D::bounds() const {
  if (link_->world) link_->world->Sync();
  if (link_->fixtures.empty()) {
    const Vector3 p = transform().position();
    return {p.x, p.y, 0, 0};
  }
  b2AABB total;
  total.lowerBound.SetZero();
  total.upperBound.SetZero();
  bool first = true;
  for (const b2Fixture* f : link_->fixtures) {
    const b2Shape* shape = f->GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      b2AABB box;
      shape->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
      if (shape->GetType() == b2Shape::e_polygon) {
        // Box2D pads polygons by its skin radius; the bounds are the collider's own outline.
        const b2Vec2 skin(shape->m_radius, shape->m_radius);
        // With a skin of r, a polygon 1 wide arrives as 1 + 2r; moving both sides in by r gives 1
        // again.
        box.lowerBound += skin;
        box.upperBound -= skin;
      }
      // The first box replaces the zeroed total. Combining with it would pull in the world origin:
      // a box from (5, 5) to (6, 6) would give bounds from (0, 0) to (6, 6).
      if (first) {
        total = box;
        first = false;
      } else {
        total.Combine(box);
      }
    }
  }
  return {total.lowerBound.x, total.lowerBound.y, std::max(0.0f, total.upperBound.x - total.lowerBound.x),
          std::max(0.0f, total.upperBound.y - total.lowerBound.y)};
}

void Collider2D::ReadFields(const nlohmann::json& fields) {
  Component::ReadFields(fields);
  MarkShapeChanged();  // the shapes are made again from what was read
}

void Collider2D::VisitFields(FieldVisitor& visit) {
  Component::VisitFields(visit);
  visit("isTrigger", isTrigger_);
  visit("offset", offset_);
  visit("material", PhysicsMaterial2D::Field(material_));
}

void Collider2D::OnRegister() {
  Scene* scene = gameObject().scene();
  if (!scene || !runtime()) return;
  PhysicsSystem::Install(*runtime()).WorldFor(*scene).AddCollider(*this);
}

void Collider2D::OnUnregister() {
  if (link_->world) link_->world->RemoveCollider(*this);
}

}  // namespace engine
