// Body settings kept on the component and passed straight to its Box2D body when it has one.
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/box2d_conversions.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

using box2d::kDegrees;
using box2d::ToB2;

// Keeps a body's settings in the component and forwards changes to a Box2D body once there is one.
// The link holds the world, the body and the work waiting for them, such as forces, move targets
// and a changed mass. Most setters store their value first and then ask LiveBody, which may have
// the world create the body on the spot, so callers must handle null. Loading through VisitFields
// writes the stored fields only. Registering hands the component to the scene's physics world, and
// unregistering or destruction takes it out again.
unsigned ReadConstraints(const nlohmann::json& v) {
  // A number is taken as the bits themselves, while names are combined: FreezePositionX with
  // FreezeRotation gives 1 | 4 = 5. Unknown names add nothing.
  if (v.is_number_unsigned()) return v.get<unsigned>();
  unsigned bits = 0;
  if (!v.is_array()) return bits;
  for (const auto& name : v) {
    if (!name.is_string()) continue;
    const std::string n = name.get<std::string>();
    if (n == "FreezePositionX") bits |= kFreezePositionX;
    if (n == "FreezePositionY") bits |= kFreezePositionY;
    if (n == "FreezePosition") bits |= kFreezePosition;
    if (n == "FreezeRotation") bits |= kFreezeRotation;
    if (n == "FreezeAll") bits |= kFreezeAll;
  }
  return bits;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Covers a component destroyed while its link still names a world, which would otherwise keep a
  // pointer to it.
  if (link_->world) link_->world->RemoveBody(*this);
}

b2Body* Rigidbody2D::LiveBody() const {
  // A body added this frame is made on first use, so forces and reads act on it at once.
  if (!link_->body && link_->world) link_->world->Sync();
  return link_->body;
}

// Does not create a body, unlike LiveBody. Until there is one, the dirty flag simply stays set.
void Rigidbody2D::RefreshMass() {
  if (link_->world && link_->body && link_->massDirty) link_->world->UpdateMass(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == type_) return;
  // Stored before LiveBody runs, so the new type is already in place if the body is created by
  // that call.
  type_ = type;
  if (b2Body* body = LiveBody()) {
    body->SetType(ToB2(type));
    // Box2D gave the body a mass from its shapes; ours is a setting.
    link_->massDirty = true;
    RefreshMass();
  }
}

void Rigidbody2D::SetMass(float mass) {
  // Written as a negated test so that NaN is refused along with zero and negative values.
  if (!(mass > 0)) {
    Log::Warning("body mass must be above 0; " + std::to_string(mass) + " ignored");
    return;
  }
  mass_ = mass;
  link_->massDirty = true;
  RefreshMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (b2Body* body = LiveBody()) {
    body->SetGravityScale(scale);
    // Box2D does not wake a body when its gravity scale changes, so a sleeping one would stay
    // where it is.
    body->SetAwake(true);
  }
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  if (b2Body* body = LiveBody()) body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (b2Body* body = LiveBody()) body->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(unsigned constraints) {
  // Bits outside the three known ones are dropped: 13 is stored as 5.
  constraints_ = constraints & kFreezeAll;
  if (b2Body* body = LiveBody()) {
    // Box2D itself can fix only the rotation; the two position bits are just stored here.
    body->SetFixedRotation(freezeRotation());
    link_->massDirty = true;  // Box2D resets the mass when the rotation is freed
    RefreshMass();
  }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Changes the rotation bit alone, so frozen position axes stay frozen.
  SetConstraints(freeze ? constraints_ | kFreezeRotation : constraints_ & ~kFreezeRotation);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
  material_ = std::move(material);
}

Vector2 Rigidbody2D::velocity() const {
  // Once a body exists its own velocity is the answer, since stepping changes it without updating
  // velocity_.
  if (b2Body* body = LiveBody()) return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
  return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  velocity_ = velocity;
  if (b2Body* body = LiveBody()) body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians per second, the component in degrees; SetAngularVelocity divides by the
  // same factor.
  if (b2Body* body = LiveBody()) return body->GetAngularVelocity() * kDegrees;
  return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (b2Body* body = LiveBody()) body->SetAngularVelocity(degreesPerSecond / kDegrees);
}

// The transform holds the body's pose after every step and any move game code made since.
Vector2 Rigidbody2D::position() const {
  return transform().position().xy();
}

float Rigidbody2D::rotation() const {
  return transform().eulerAngles().z;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // An impulse is divided by the mass, so a mass change still waiting must reach an existing body
  // first.
  RefreshMass();
  b2Body* body = LiveBody();
  if (mode == ForceMode2D::kImpulse) {
    if (body) {
      body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else if (type_ == RigidbodyType2D::kDynamic) {
      // Same result as Box2D would give: an impulse of 6 on a mass of 2 adds 3 to the velocity.
      // Other body types ignore impulses there too, hence the check for dynamic.
      velocity_ += force / mass_;
    }
    return;
  }
  if (body) {
    body->ApplyForceToCenter({force.x, force.y}, true);
  } else {
    // Added up rather than replaced, so several calls made without a body all count.
    link_->pendingForce += force;
  }
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
  // At a rotation of 90 degrees, a force of (1, 0) is applied as (0, 1) in the world.
  const Vector3 turned = Quaternion::AngleZ(rotation()) * Vector3(force);
  AddForce(turned.xy(), mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  RefreshMass();
  b2Body* body = LiveBody();
  if (!body) {
    // Without a body the point is not used, and the call acts like a force through the centre.
    AddForce(force, mode);
    return;
  }
  if (mode == ForceMode2D::kImpulse) {
    body->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
  } else {
    body->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* body = LiveBody();
  if (!body) {
    if (mode == ForceMode2D::kForce) link_->pendingTorque += torque;
    return;
  }
  if (mode == ForceMode2D::kImpulse) {
    body->ApplyAngularImpulse(torque, true);
  } else {
    body->ApplyTorque(torque, true);
  }
}

void Rigidbody2D::MovePosition(Vector2 position) {
  // Only records the target. A later call replaces an earlier one, where forces would add up.
  link_->moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  link_->moveAngle = degrees;
}

bool Rigidbody2D::IsSleeping() const {
  b2Body* body = LiveBody();
  // Without a body the answer is false, not asleep.
  return body && !body->IsAwake();
}

void Rigidbody2D::WakeUp() {
  if (b2Body* body = LiveBody()) body->SetAwake(true);
}

void Rigidbody2D::VisitFields(FieldVisitor& visit) {
  visit("bodyType", SetField<std::string>([this](const std::string& kind) {
          if (kind == "Dynamic") {
            type_ = RigidbodyType2D::kDynamic;
          } else if (kind == "Kinematic") {
            type_ = RigidbodyType2D::kKinematic;
          } else if (kind == "Static") {
            type_ = RigidbodyType2D::kStatic;
          } else {
            Log::Warning("unknown body type \"" + kind + "\"; kept " +
                         (isKinematic() ? "Kinematic" : "Dynamic"));
          }
        }));
  visit("isKinematic", SetField<bool>([this](bool kinematic) {
          // Visited after bodyType, so true overrides it; false leaves the type as it was and does
          // not mean dynamic.
          if (kinematic) type_ = RigidbodyType2D::kKinematic;
        }));
  visit("mass", [this](const nlohmann::json& value) {
    // Parsed into a local so that a value refused here leaves mass_ untouched.
    float mass = 0;
    if (!ParseField(value, mass) || mass <= 0) return false;
    mass_ = mass;
    return true;
  });
  visit("gravityScale", gravityScale_);
  visit("drag", drag_);
  visit("angularDrag", angularDrag_);
  visit("constraints", [this](const nlohmann::json& value) {
    if (!value.is_number_unsigned() && !value.is_array()) return false;
    constraints_ = ReadConstraints(value) & kFreezeAll;
    return true;
  });
  visit("freezeRotation", SetField<bool>([this](bool freeze) {
          // Adds to the constraints visited above: FreezePositionX with freezeRotation true gives
          // 5. False clears nothing.
          if (freeze) constraints_ |= kFreezeRotation;
        }));
  visit("simulated", simulated_);
  visit("material", PhysicsMaterial2D::Field(material_));
  visit("velocity", velocity_);
  visit("angularVelocity", angularVelocity_);
}

void Rigidbody2D::OnRegister() {
  Scene* scene = gameObject().scene();
  // Without a scene or a runtime there is no world to join, and the component goes on working from
  // its stored values.
  if (!scene || !runtime()) return;
  PhysicsSystem::Install(*runtime()).WorldFor(*scene).AddBody(*this);
}

void Rigidbody2D::OnUnregister() {
  if (link_->world) link_->world->RemoveBody(*this);
}

}  // namespace engine
