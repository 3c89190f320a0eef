// Hinge settings; the world makes and remakes the Box2D joint from them.
#include "engine/physics/hinge_joint_2d.h"

#include <box2d/box2d.h>

#include <nlohmann/json.hpp>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

// Holds a hinge's settings and its place in the scene's physics world. The setters for bodies,
// anchors and collision store the value and mark the link dirty without touching the Box2D joint.
// OnRegister() hands the hinge to the world; OnUnregister() and the destructor withdraw it if
// link_->world is set.
HingeJoint2D::~HingeJoint2D() {
  if (link_->world) link_->world->RemoveJoint(*this);
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  // Tells a hinge whose body was destroyed from one meant to hang on the world, since connected_
  // reads as null in both cases.
  connectedSet_ = body != nullptr;
  MarkDirty();
}

void HingeJoint2D::SetAnchor(Vector2 anchor) {
  anchor_ = anchor;
  MarkDirty();
}

void HingeJoint2D::SetConnectedAnchor(Vector2 anchor) {
  connectedAnchor_ = anchor;
  MarkDirty();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConnectedAnchor_ = automatic;
  MarkDirty();
}

void HingeJoint2D::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  MarkDirty();
}

void HingeJoint2D::SetEnabled(bool value) {
  enabled_ = value;
}

bool HingeJoint2D::isConnected() const {
  // Setters only mark the link dirty, so the joint pointer can be out of date until the world has
  // synced.
  if (link_->world) link_->world->Sync();
  return link_->joint != nullptr;
}

void HingeJoint2D::VisitFields(FieldVisitor& visit) {
  Component::VisitFields(visit);
  visit("anchor", anchor_);
  visit("connectedAnchor", connectedAnchor_);
  visit("autoConfigureConnectedAnchor", autoConnectedAnchor_);
  visit("enableCollision", enableCollision_);
}

void HingeJoint2D::RemapReferences(const CloneMap& map) {
  connected_ = map.Remap(connected_);
}

void HingeJoint2D::OnRegister() {
  Scene* scene = gameObject().scene();
  if (!scene || !runtime()) return;
  PhysicsSystem::Install(*runtime()).WorldFor(*scene).AddJoint(*this);
}

void HingeJoint2D::OnUnregister() {
  if (link_->world) link_->world->RemoveJoint(*this);
}

}  // namespace engine
