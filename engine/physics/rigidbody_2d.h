// A 2D physics body: kind, mass, gravity scale, constraints, velocities, forces and impulses.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/physics/simulation_link.h"

class b2Body;

namespace engine {

class PhysicsWorld;
class PhysicsMaterial2D;

enum class RigidbodyType2D { kDynamic, kKinematic, kStatic };
enum class ForceMode2D { kForce, kImpulse };

enum RigidbodyConstraints2D : unsigned {
  kConstraintsNone = 0,
  kFreezePositionX = 1u << 0,
  kFreezePositionY = 1u << 1,
  kFreezeRotation = 1u << 2,
  kFreezePosition = kFreezePositionX | kFreezePositionY,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& other) = default;
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::kKinematic; }
  void SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::kKinematic : RigidbodyType2D::kDynamic);
  }

  // A body setting, not derived from the colliders' area.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  unsigned constraints() const { return constraints_; }
  void SetConstraints(unsigned constraints);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) != 0; }
  void SetFreezeRotation(bool freeze);
  // A body that is not simulated takes part in nothing (no contacts, no queries).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  Vector2 position() const;
  float rotation() const;  // degrees

  // A force acts over the next step; an impulse changes the velocity at once.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::kForce);
  // In the body's own frame (its rotation applied).
  void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::kForce);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::kForce);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::kForce);
  // Reaches the position (rotation) during the next step, moving through the world on the way.
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);
  bool IsSleeping() const;
  void WakeUp();

  // {"bodyType": "Dynamic"|"Kinematic"|"Static", "mass", "gravityScale", "drag", "angularDrag",
  //  "freezeRotation", "constraints": ["FreezePositionX", "FreezePositionY", "FreezeRotation"],
  //  "simulated", "material", "velocity": [x, y], "angularVelocity"}
  void VisitFields(FieldVisitor& visit) override;
  void OnRegister() override;
  void OnUnregister() override;

 private:
  friend class PhysicsWorld;
  struct Link {
    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    bool poseKnown = false;
    Vector3 writtenPosition;
    Quaternion writtenRotation;
    float writtenAngle = 0;
    Vector2 pendingForce;
    float pendingTorque = 0;
    std::optional<Vector2> moveTarget;
    std::optional<float> moveAngle;
    Vector2 heldPosition;  // for frozen axes
    bool massDirty = true;
  };
  b2Body* LiveBody() const;
  void RefreshMass();

  RigidbodyType2D type_ = RigidbodyType2D::kDynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  unsigned constraints_ = kConstraintsNone;
  bool simulated_ = true;
  std::shared_ptr<PhysicsMaterial2D> material_;
  Vector2 velocity_;
  float angularVelocity_ = 0;
  SimulationLink<Link> link_;
};

}  // namespace engine
