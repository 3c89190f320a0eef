// The worlds of the loaded scenes, stepped in load order, and the queries over all of them.
#include "engine/physics/physics_system.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

namespace engine {
// Owns one PhysicsWorld per scene, made on demand by WorldFor, and runs them from the frame loop.
// A fixed step first steps the worlds and then delivers their reports. The queries sync the
// worlds, gather hits from them into one list and order that list with PhysicsWorld::QueryBefore,
// so the result does not depend on which scene a collider is in.
PhysicsSystem::PhysicsSystem(Runtime& runtime) : runtime_(runtime) {}

PhysicsSystem::~PhysicsSystem() {
  // Another picker may have been set since Install; that one is left in place.
  if (runtime_.worldPicker() == this) runtime_.SetWorldPicker(nullptr);
  worlds_.clear();
}

PhysicsSystem& PhysicsSystem::Install(Runtime& runtime) {
  if (auto* existing = runtime.GetSystem<PhysicsSystem>()) return *existing;
  auto& system = runtime.AddSystem<PhysicsSystem>(runtime);
  runtime.SetWorldPicker(&system);
  return system;
}

PhysicsWorld& PhysicsSystem::WorldFor(Scene& scene) {
  if (PhysicsWorld* found = FindWorld(scene)) return *found;
  // The world sits behind a unique_ptr, so references to it stay valid when the vector grows. Sync
  // relies on this: it calls WorldFor while a world is still running.
  worlds_.push_back({&scene, std::make_unique<PhysicsWorld>(scene, *this)});
  return *worlds_.back().world;
}

PhysicsWorld* PhysicsSystem::FindWorld(const Scene& scene) const {
  for (const auto& e : worlds_) {
    if (e.scene == &scene) return e.world.get();
  }
  return nullptr;
}

void PhysicsSystem::SetGravity(Vector2 gravity) {
  // Kept in the settings as well, because a world made later reads its gravity from there.
  settings_.gravity = gravity;
  for (auto& e : worlds_) e.world->box2d().SetGravity({gravity.x, gravity.y});
}

void PhysicsSystem::SyncAll() {
  // Sync may add a world for an object that changed scene; the index loop survives the growth and
  // reaches the new world too.
  for (std::size_t i = 0; i < worlds_.size(); ++i) worlds_[i].world->Sync();
}

void PhysicsSystem::OnFixedStep(float dt) {
  // A report may load or unload nothing here (scene switches wait), but may add worlds: walk by index.
  for (std::size_t i = 0; i < worlds_.size(); ++i) worlds_[i].world->Step(dt);
  // A separate pass, so that game callbacks run when the worlds have been stepped.
  for (std::size_t i = 0; i < worlds_.size(); ++i) worlds_[i].world->DeliverReports();
}

void PhysicsSystem::OnSceneUnloading(Scene& scene) {
  std::erase_if(worlds_, [&](const Entry& e) { return e.scene == &scene; });
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vector2 point, unsigned layerMask) {
  SyncAll();
  std::vector<Collider2D*> found;
  for (auto& e : worlds_) e.world->QueryPoint(point, layerMask, settings_.queriesHitTriggers, found);
  std::stable_sort(found.begin(), found.end(), PhysicsWorld::QueryBefore);
  return found;
}

RaycastHit2D PhysicsSystem::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask) {
  SyncAll();
  const float length = direction.Length();
  // Direction (3, 4) becomes (0.6, 0.8), so distance counts in world units. A zero direction stays
  // zero and can hit only colliders around the origin.
  const Vector2 unit = length > 0 ? direction / length : Vector2();
  std::vector<RaycastHit2D> hits;
  for (auto& e : worlds_)
    e.world->QueryRay(origin, unit, distance, layerMask, settings_.queriesHitTriggers, hits);
  if (hits.empty()) return {};
  return *std::min_element(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return PhysicsWorld::QueryBefore(a.collider, b.collider);
  });
}

GameObject* PhysicsSystem::PickAt(Vector2 worldPoint, unsigned layerMask) const {
  // The cast is needed because the query syncs the worlds first.
  auto found = const_cast<PhysicsSystem*>(this)->OverlapPointAll(worldPoint, layerMask);
  return found.empty() ? nullptr : &found.front()->gameObject();
}

}  // namespace engine
