// What a contact report tells a behaviour: the colliders, bodies and points of one touching pair.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;  // from the receiver's collider towards the other one
  float separation = 0;
};

// Named as the usual engines name it: `collider` is the other object's, `otherCollider` the receiver's.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // the other collider's body, if any
  Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, if any
  GameObject* gameObject = nullptr;       // the other collider's object
  Transform* transform = nullptr;
  Vector2 relativeVelocity;  // other minus receiver, at the time of the report
  std::vector<ContactPoint2D> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
