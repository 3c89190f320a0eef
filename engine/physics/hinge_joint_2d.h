// A hinge between the body on this object and a connected body (or a point of the world).
#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/simulation_link.h"

class b2Joint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class HingeJoint2D final : public Component {
 public:
  HingeJoint2D() = default;
  HingeJoint2D(const HingeJoint2D& other) = default;
  ~HingeJoint2D() override;

  // None hinges on the world at the connected anchor (world coordinates). A connected body that is
  // destroyed breaks the joint until another is connected.
  Rigidbody2D* connectedBody() const { return connected_.Get(); }
  void SetConnectedBody(Rigidbody2D* body);
  // In this object's space (scale applied).
  Vector2 anchor() const { return anchor_; }
  void SetAnchor(Vector2 anchor);
  // In the connected body's space; found from the anchor when the joint is made, if automatic.
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);
  void SetEnabled(bool value) override;
  // Whether the joint currently holds in the simulation.
  bool isConnected() const;

  // {"anchor": [x, y], "connectedAnchor": [x, y], "autoConfigureConnectedAnchor", "enableCollision"}
  void VisitFields(FieldVisitor& visit) override;
  void RemapReferences(const CloneMap& map) override;
  void OnRegister() override;
  void OnUnregister() override;

 private:
  friend class PhysicsWorld;
  struct Link {
    PhysicsWorld* world = nullptr;
    b2Joint* joint = nullptr;
    bool dirty = true;
  };
  void MarkDirty() { link_->dirty = true; }

  Ref<Rigidbody2D> connected_;
  bool connectedSet_ = false;  // a body was connected: its loss breaks the joint
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool autoConnectedAnchor_ = true;
  bool enableCollision_ = false;
  SimulationLink<Link> link_;
};

}  // namespace engine
