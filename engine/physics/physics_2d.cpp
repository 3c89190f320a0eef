// Physics2D: the query and settings shorthand over the current runtime's physics.
#include "engine/physics/physics_2d.h"

#include "engine/core/runtime.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

// Forwards static queries and settings to the physics system of the current runtime. Each call
// fetches that system again through Current(), so no pointer is kept here when the runtime
// changes. A runtime must be current before these functions are used, because Current()
// dereferences it.
PhysicsSystem& Current() {
  return PhysicsSystem::Install(*Runtime::Current());
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask) {
  return Current().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, unsigned layerMask) {
  auto found = Current().OverlapPointAll(point, layerMask);
  // The list is in query order, so its front is the collider with the lowest world z, and among
  // equals the one that joined last.
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, unsigned layerMask) {
  return Current().OverlapPointAll(point, layerMask);
}

Vector2 Physics2D::gravity() {
  return Current().settings().gravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
  Current().SetGravity(gravity);
}

bool Physics2D::queriesHitTriggers() {
  return Current().settings().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
  Current().settings().queriesHitTriggers = hit;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The matrix records pairs that do collide, hence the negation: ignore = true stores false.
  Current().settings().matrix.SetCollides(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !Current().settings().matrix.Collides(layerA, layerB);
}

void Physics2D::SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix) {
  Current().SetMatrix(matrix);
}

void Physics2D::SyncTransforms() {
  Current().SyncAll();
}

}  // namespace engine
