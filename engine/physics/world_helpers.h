// Small readings the PhysicsWorld source files share: pair keys, the collider of a fixture, poses.
#pragma once

#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <utility>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/box2d_conversions.h"

namespace engine {

class Collider2D;

namespace world_detail {

inline constexpr float kPoseEpsilon = 1e-6f;

using PairKey = std::pair<const void*, const void*>;

// The same key whichever side comes first.
inline PairKey KeyOf(const void* a, const void* b) {
  return std::less<const void*>()(a, b) ? PairKey(a, b) : PairKey(b, a);
}

inline Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

inline float AngleOf(Quaternion q) {
  return q.EulerAngles().z / box2d::kDegrees;
}

// Alive, not removed and shown: the component belongs in the world.
inline bool TakesPart(const Component& c) {
  return c.IsAlive() && !c.IsRemoved() && c.gameObject().activeInHierarchy();
}

inline bool Near(Vector3 a, Vector3 b) {
  return std::fabs(a.x - b.x) <= kPoseEpsilon && std::fabs(a.y - b.y) <= kPoseEpsilon &&
         std::fabs(a.z - b.z) <= kPoseEpsilon;
}

}  // namespace world_detail
}  // namespace engine
