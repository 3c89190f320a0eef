// Physics queries and settings for game code, on the current runtime's physics.
//
// Query order among overlapping colliders: the lowest world z first (nearest the camera, which looks
// along +z), then the collider that joined the world last. Trigger colliders are hit unless
// queriesHitTriggers is off. Layer masks test the collider object's layer.
#pragma once

#include <limits>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;
class LayerCollisionMatrix;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Transform* transform = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr unsigned kAllLayers = ~0u;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The first hit along the ray; a zero direction hits only colliders containing the origin.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              unsigned layerMask = kAllLayers);
  static Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, unsigned layerMask = kAllLayers);

  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static void SetLayerCollisionMatrix(const LayerCollisionMatrix& matrix);
  // Moves bodies to the transforms game code changed (queries and steps do this themselves).
  static void SyncTransforms();
};

}  // namespace engine
