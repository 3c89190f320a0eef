// Conversions between our physics types and Box2D's, for the physics layer's own files.
#pragma once

#include <box2d/box2d.h>

#include "engine/base/math.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine::box2d {

// Degrees per radian: our angles are degrees, Box2D's radians.
inline constexpr float kDegrees = 180.0f / b2_pi;

inline b2Vec2 ToB2(Vector2 v) {
  return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}

inline b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::kKinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::kStatic:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace engine::box2d
