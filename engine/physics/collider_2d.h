// The base of 2D colliders: trigger flag, offset, shared material, the body it joins and point tests.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/physics/simulation_link.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class PhysicsMaterial2D;
class Rigidbody2D;

// One convex piece of a collider in its object's own space (before scale), offset included.
struct ColliderShape {
  enum class Kind { kPolygon, kCircle, kEdge };
  Kind kind = Kind::kPolygon;
  std::vector<Vector2> points;  // polygon corners (convex, at most eight) or the two edge ends
  Vector2 center;               // circle
  float radius = 0;             // circle
};

class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& other) = default;
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
  // The material in force: the collider's own, else its body's, else the default.
  float friction() const;
  float bounciness() const;
  void SetEnabled(bool value) override;

  // The nearest body among the object and its ancestors; none makes the collider static.
  Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies inside the collider as it is placed now.
  bool OverlapPoint(Vector2 worldPoint) const;
  // World-space bounds of the collider as it is placed now; empty when it takes no part.
  Rect bounds() const;

  // The collider's pieces in its object's space; subclasses describe their shape here.
  virtual void CollectShapes(std::vector<ColliderShape>& out) const = 0;

  void ReadFields(const nlohmann::json& fields) override;
  void VisitFields(FieldVisitor& visit) override;
  void OnRegister() override;
  void OnUnregister() override;

 protected:
  // Subclasses call this when their shape changes, so the world rebuilds it.
  void MarkShapeChanged() { ++shapeVersion_; }

 private:
  friend class PhysicsWorld;
  struct Link {
    PhysicsWorld* world = nullptr;
    b2Body* ownBody = nullptr;  // a static body of its own when no body is attached
    std::vector<b2Fixture*> fixtures;
    Rigidbody2D* host = nullptr;
    const void* parentSeen = nullptr;
    std::uint64_t builtShape = 0;
    std::uint64_t builtMaterial = 0;
    const PhysicsMaterial2D* builtMaterialPtr = nullptr;
    Vector3 builtScale;
    Vector3 builtRelativePosition;
    Quaternion builtRelativeRotation;
    int builtLayer = -1;
    bool hostKnown = false;
    // Whether the collider's object (or its body's) has behaviours to report to, and the component
    // counts that answer was found for.
    bool hasReceivers = false;
    std::size_t componentsSeen = ~std::size_t{0};
    std::size_t hostComponentsSeen = ~std::size_t{0};
    const Rigidbody2D* receiversHost = nullptr;
    std::uint64_t order = 0;  // registration order, for queries
  };

  bool isTrigger_ = false;
  Vector2 offset_;
  std::shared_ptr<PhysicsMaterial2D> material_;
  std::uint64_t shapeVersion_ = 1;
  SimulationLink<Link> link_;
};

}  // namespace engine
