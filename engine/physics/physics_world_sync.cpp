// Keeping Box2D in line with the components: bodies, fixtures of the colliders, joints, masses.
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/world_helpers.h"

namespace engine {

using box2d::FromB2;
using box2d::kDegrees;
using box2d::ToB2;
using world_detail::AngleOf;
using world_detail::Near;
using world_detail::TakesPart;

namespace {

// Twice the signed area; positive when counter-clockwise.
float Area2(const std::vector<b2Vec2>& points) {
  // Sums the cross products of neighbouring corners, with the last joined to the first. The square
  // (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, twice its area.
  float sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const b2Vec2& p = points[i];
    const b2Vec2& q = points[(i + 1) % points.size()];
    sum += p.x * q.y - q.x * p.y;
  }
  return sum;
}

// A piece Box2D can take without tripping its own checks: distinct corners and some area.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
  // Fewer than three corners enclose nothing, and Box2D's polygon holds at most
  // b2_maxPolygonVertices.
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      // Corners must be at least two slops apart. The distances are compared squared, hence the 4.
      if (b2DistanceSquared(points[i], points[j]) < 4 * b2_linearSlop * b2_linearSlop) return false;
    }
  }
  return std::fabs(Area2(points)) > 1e-6f;
}

}  // namespace

void PhysicsWorld::Sync() {
  const auto& matrix = system_.settings().matrix;
  // Existing contacts are not filtered again on their own, so a change of the matrix must flag
  // every fixture below.
  const bool refilter = matrix.version() != matrixVersion_;
  matrixVersion_ = matrix.version();
  // Objects moved to another scene (kept across loads) change worlds.
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* b = bodies_[i];
    if (b->IsAlive() && MovedToOtherScene(*b)) {
      RemoveBody(*b);
      system_.WorldFor(*b->gameObject().scene()).AddBody(*b);
      // The removal shifted the next body into this slot, so the index steps back to visit it. At
      // 0 the unsigned index wraps and the loop's ++i brings it back to 0.
      --i;
      continue;
    }
    SyncBody(*b);
  }
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (c->IsAlive() && MovedToOtherScene(*c)) {
      RemoveCollider(*c);
      // Joining again gives the collider a new order number, so it now counts as the latest joiner
      // in queries and reports.
      system_.WorldFor(*c->gameObject().scene()).AddCollider(*c);
      --i;
      continue;
    }
    SyncCollider(*c);
    if (refilter) {
      for (b2Fixture* f : c->link_->fixtures) f->Refilter();
    }
  }
  // Cleared only after the collider pass: the body pass above may set it, and the colliders must
  // then all look up their hosts again.
  hostsDirty_ = false;
  for (Rigidbody2D* b : bodies_) {
    // Masses wait until the colliders are done, because adding or removing a fixture makes Box2D
    // compute the mass anew from the shapes.
    if (b->link_->massDirty && b->link_->body) UpdateMass(*b);
  }
  // Joints come last, as they can be made only between bodies that already exist.
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    HingeJoint2D* j = joints_[i];
    if (j->IsAlive() && MovedToOtherScene(*j)) {
      RemoveJoint(*j);
      system_.WorldFor(*j->gameObject().scene()).AddJoint(*j);
      --i;
      continue;
    }
    SyncJoint(*j);
  }
}

void PhysicsWorld::SyncBody(Rigidbody2D& rb) {
  auto& link = *rb.link_;
  const bool wanted = TakesPart(rb) && rb.simulated_;
  if (!wanted) {
    if (link.body) DestroyBody(rb);
    return;
  }
  if (!link.body) {
    CreateBody(rb);
    return;
  }
  // Game code moved the object (or a parent): the body jumps there, keeping its velocity.
  const Transform& t = rb.transform();
  const Vector3 position = t.position();
  const Quaternion rotation = t.rotation();
  // Compared with the pose last exchanged with the transform, not with the body, so the body's own
  // motion is not taken for a move by game code.
  const bool moved = !Near(position, link.writtenPosition);
  const bool turned = !(rotation == link.writtenRotation);
  if (!moved && !turned) return;
  // If only the position changed, the body keeps its exact angle instead of one converted back
  // from the quaternion.
  const float angle = turned ? AngleOf(rotation) : link.body->GetAngle();
  link.body->SetTransform({position.x, position.y}, angle);
  link.body->SetAwake(true);
  // Recorded so that neither AfterStep nor the next sync takes this pose for a new move.
  link.writtenPosition = position;
  link.writtenRotation = rotation;
  link.writtenAngle = angle;
}

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
  auto& link = *rb.link_;
  const Transform& t = rb.transform();
  b2BodyDef def;
  def.type = ToB2(rb.type_);
  // The pose is noted as it is read, so the next sync finds the transform unchanged.
  link.writtenPosition = t.position();
  link.writtenRotation = t.rotation();
  link.writtenAngle = AngleOf(link.writtenRotation);
  def.position = {link.writtenPosition.x, link.writtenPosition.y};
  def.angle = link.writtenAngle;
  // These velocities include what DestroyBody saved, so a body that is switched off and on again
  // goes on at its old speed.
  def.linearVelocity = ToB2(rb.velocity_);
  // The component counts in degrees and Box2D in radians: 180 becomes about 3.14.
  def.angularVelocity = rb.angularVelocity_ / kDegrees;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation();
  // DestroyFixtures reads this pointer back to mark the right body for a new mass.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  link.body = world_->CreateBody(&def);
  link.massDirty = true;
  hostsDirty_ = true;
  // Force and torque held on the link are handed over once, when the body appears. Box2D stores
  // them until the step, and UpdateMass has set the real mass by then.
  if (link.pendingForce.x != 0 || link.pendingForce.y != 0)
    link.body->ApplyForceToCenter(ToB2(link.pendingForce), true);
  if (link.pendingTorque != 0) link.body->ApplyTorque(link.pendingTorque, true);
  link.pendingForce = {};
  link.pendingTorque = 0;
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
  auto& link = *rb.link_;
  if (!link.body) return;
  // The component takes the velocities over before the body is gone; CreateBody starts from them.
  rb.velocity_ = FromB2(link.body->GetLinearVelocity());
  rb.angularVelocity_ = link.body->GetAngularVelocity() * kDegrees;
  b2Body* body = link.body;
  // Cleared first, so nothing called during the destruction can reach the dying body through the
  // link.
  link.body = nullptr;
  // Box2D says goodbye to the fixtures and joints on it; their components rebuild later.
  world_->DestroyBody(body);
  hostsDirty_ = true;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  auto& link = *c.link_;
  const Transform& t = c.transform();
  // The host is looked up again only when it may have changed: bodies came or went, a fixture was
  // lost, the collider got a new parent, or the host itself is gone.
  if (hostsDirty_ || !link.hostKnown || link.parentSeen != t.parent() ||
      (link.host && (!link.host->IsAlive() || link.host->IsRemoved()))) {
    link.host = c.attachedRigidbody();
    link.hostKnown = true;
    link.parentSeen = t.parent();
  }
  const bool wanted = TakesPart(c) && c.enabled();
  b2Body* target = nullptr;
  if (wanted) target = link.host ? link.host->link_->body : nullptr;
  const bool ownStatic = wanted && !link.host;
  // A collider whose host has no Box2D body, for instance one that is not simulated, gets no
  // fixtures; it does not fall back to a static body of its own.
  if (!wanted || (link.host && !target)) {
    DestroyFixtures(c);
    return;
  }
  // Pose of the collider relative to the body it joins (identity on the body's own object).
  Vector3 relPosition;
  Quaternion relRotation;
  const Vector3 scale = t.lossyScale();
  if (ownStatic) {
    relPosition = t.position();
    relRotation = t.rotation();
  } else if (&link.host->gameObject() != &c.gameObject()) {
    const Transform& ht = link.host->transform();
    const Quaternion inverse = ht.rotation().Inverse();
    // The offset is turned into the host's axes but not divided by the host's scale, because the
    // collider's points are scaled by its own lossy scale. With the host at (5, 0) turned by 90
    // degrees and the collider at (5, 2), the offset (0, 2) becomes (2, 0).
    relPosition = inverse * (t.position() - ht.position());
    relRotation = inverse * t.rotation();
  }
  // An empty list counts as a different target. That is how fixtures lost with a destroyed body
  // come to be rebuilt once there is a body again.
  const bool sameTarget =
      !link.fixtures.empty() && link.fixtures.front()->GetBody() == (ownStatic ? link.ownBody : target);
  // The collider's own material goes before that of its host.
  const PhysicsMaterial2D* material = c.material_                         ? c.material_.get()
                                      : link.host && link.host->material_ ? link.host->material_.get()
                                                                          : nullptr;
  const std::uint64_t materialVersion = material ? material->version() : 0;
  const bool shapeSame = link.builtShape == c.shapeVersion_ && Near(scale, link.builtScale);
  if (ownStatic && sameTarget && shapeSame) {
    // A static collider's own body follows its object.
    if (!Near(relPosition, link.builtRelativePosition) || !(relRotation == link.builtRelativeRotation)) {
      // Moving the body is enough here, as its fixtures are placed relative to it; a changed scale
      // or shape takes the rebuild below.
      link.ownBody->SetTransform({relPosition.x, relPosition.y}, AngleOf(relRotation));
      link.builtRelativePosition = relPosition;
      link.builtRelativeRotation = relRotation;
    }
  } else if (!sameTarget || !shapeSame || !Near(relPosition, link.builtRelativePosition) ||
             !(relRotation == link.builtRelativeRotation)) {
    // Box2D shapes are fixed in the body's space, so a new offset, scale, shape or target means
    // new fixtures. The old ones must go before the built values are overwritten and a new own
    // body is made.
    DestroyFixtures(c);
    link.builtRelativePosition = relPosition;
    link.builtRelativeRotation = relRotation;
    link.builtScale = scale;
    link.builtShape = c.shapeVersion_;
    if (ownStatic) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = {relPosition.x, relPosition.y};
      def.angle = AngleOf(relRotation);
      link.ownBody = world_->CreateBody(&def);
      target = link.ownBody;
    }
    BuildFixtures(c, *target);
    // BuildFixtures has just used the current trigger flag and material, so recording these values
    // spares the checks below at the next sync.
    link.builtLayer = c.gameObject().layer();
    link.builtMaterial = materialVersion;
    link.builtMaterialPtr = material;
    // The new fixtures made Box2D derive a mass from their areas, which UpdateMass must replace
    // with the set one.
    if (link.host) link.host->link_->massDirty = true;
    return;
  }
  if (!link.fixtures.empty() && link.fixtures.front()->IsSensor() != c.isTrigger_) {
    for (b2Fixture* f : link.fixtures) f->SetSensor(c.isTrigger_);
  }
  // Both pointer and version are compared: the version shows an edit of the same material, the
  // pointer a swap between two materials that may have equal versions.
  if (link.builtMaterial != materialVersion || link.builtMaterialPtr != material) {
    for (b2Fixture* f : link.fixtures) {
      f->SetFriction(c.friction());
      f->SetRestitution(c.bounciness());
    }
    link.builtMaterial = materialVersion;
    link.builtMaterialPtr = material;
  }
  if (link.builtLayer != c.gameObject().layer()) {
    link.builtLayer = c.gameObject().layer();
    // The layer decides ShouldCollide, and Box2D asks that again for existing contacts only after
    // a refilter.
    for (b2Fixture* f : link.fixtures) f->Refilter();
  }
}

void PhysicsWorld::BuildFixtures(Collider2D& c, b2Body& target) {
  auto& link = *c.link_;
  std::vector<ColliderShape> shapes;
  c.CollectShapes(shapes);
  const Vector3 scale = link.builtScale;
  const bool ownObject = link.host == nullptr || &link.host->gameObject() == &c.gameObject();
  // Points of the collider's object space in the target body's space.
  const Quaternion relRotation = ownObject && link.host ? Quaternion() : link.builtRelativeRotation;
  const Vector3 relPosition = ownObject && link.host ? Vector3() : link.builtRelativePosition;
  const bool staticOwn = link.host == nullptr;
  auto place = [&](Vector2 p) -> b2Vec2 {
    // Scale goes in first, then rotation and offset: point (1, 0) at scale 2 with an offset of (3,
    // 0) lands at (5, 0).
    const Vector3 scaled(p.x * scale.x, p.y * scale.y, 0);
    if (staticOwn) {
      // The own static body already sits at the object's pose.
      return {scaled.x, scaled.y};
    }
    const Vector3 moved = relRotation * scaled + relPosition;
    return {moved.x, moved.y};
  };
  b2FixtureDef def;
  // The density is the same for all shapes because only the proportions matter; UpdateMass scales
  // the result to the body's set mass.
  def.density = 1;
  def.friction = c.friction();
  def.restitution = c.bounciness();
  def.isSensor = c.isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const ColliderShape& shape : shapes) {
    switch (shape.kind) {
      case ColliderShape::Kind::kCircle: {
        b2CircleShape circle;
        circle.m_p = place(shape.center);
        // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 at scale (2, -3)
        // gives 1.5. The absolute values keep a mirrored object from getting a negative radius.
        circle.m_radius = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        if (circle.m_radius <= 0) continue;
        def.shape = &circle;
        // CreateFixture copies the shape, so the local one may go out of scope.
        link.fixtures.push_back(target.CreateFixture(&def));
        break;
      }
      case ColliderShape::Kind::kEdge: {
        if (shape.points.size() != 2) continue;
        const b2Vec2 a = place(shape.points[0]);
        const b2Vec2 b = place(shape.points[1]);
        // An edge shorter than Box2D's slop has no dependable direction and is left out.
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        def.shape = &edge;
        link.fixtures.push_back(target.CreateFixture(&def));
        break;
      }
      case ColliderShape::Kind::kPolygon: {
        std::vector<b2Vec2> points;
        for (Vector2 p : shape.points) points.push_back(place(p));
        // Tested after scaling, since a piece that is fine in object space may collapse at a small
        // or zero scale.
        if (!UsablePolygon(points)) {
          Log::Warning("collider piece on \"" + c.gameObject().name() + "\" is too small or flat; skipped");
          continue;
        }
        b2PolygonShape polygon;
        // Set builds the convex hull and orders the corners itself, so a mirrored scale that flips
        // the winding needs no handling.
        polygon.Set(points.data(), static_cast<int>(points.size()));
        def.shape = &polygon;
        link.fixtures.push_back(target.CreateFixture(&def));
        break;
      }
    }
  }
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
  auto& link = *c.link_;
  // The list is taken off the link before anything is destroyed, so the link holds no pointer to a
  // freed fixture.
  std::vector<b2Fixture*> fixtures = std::move(link.fixtures);
  link.fixtures.clear();
  if (link.ownBody) {
    b2Body* own = link.ownBody;
    link.ownBody = nullptr;
    // Destroying the body frees its fixtures too. It is done quietly because the goodbyes would
    // reach OnFixtureGone and force a new host lookup for no reason.
    DestroyQuietly(*own);
    return;
  }
  for (b2Fixture* f : fixtures) {
    b2Body* body = f->GetBody();
    body->DestroyFixture(f);
    // Losing a fixture makes Box2D recompute the mass from the shapes left, so the set mass must
    // be applied again.
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer)) rb->link_->massDirty = true;
  }
}

void PhysicsWorld::OnFixtureGone(Collider2D& collider, const void* fixture) {
  auto& fixtures = collider.link_->fixtures;
  // Box2D frees the fixture right after its goodbye, so the pointer is dropped now; an empty list
  // then leads SyncCollider to rebuild.
  std::erase(fixtures, static_cast<const b2Fixture*>(fixture));
  collider.link_->hostKnown = false;
}

void PhysicsWorld::UpdateMass(Rigidbody2D& rb) {
  b2Body* body = rb.link_->body;
  rb.link_->massDirty = false;
  if (!body) return;
  // Box2D gives mass to dynamic bodies alone.
  if (body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  // The floor keeps a zero or negative mass from reaching Box2D.
  const float mass = std::max(rb.mass_, 1e-4f);
  const float lever = b2Dot(data.center, data.center);
  if (data.mass > 0) {
    // Box2D gives the inertia about the body's origin, so the share of the offset centre is taken
    // off before scaling and added back for the new mass. Shapes of mass 4 with central inertia 2,
    // set to mass 8, get a central inertia of 4.
    const float centralInertia = data.I - data.mass * lever;
    data.I = centralInertia * (mass / data.mass) + mass * lever;
  } else {
    // Without shapes there is no centre or inertia to scale, so the mass sits at the origin.
    data.center = b2Vec2_zero;
    data.I = 0;
  }
  data.mass = mass;
  body->SetMassData(&data);
}

void PhysicsWorld::SyncJoint(HingeJoint2D& joint) {
  auto& link = *joint.link_;
  Rigidbody2D* own = nullptr;
  for (Rigidbody2D* rb : joint.gameObject().GetComponents<Rigidbody2D>()) {
    // If the object has several bodies left, the last one in the list is used.
    if (!rb->IsRemoved()) own = rb;
  }
  Rigidbody2D* other = joint.connected_.Get();
  if (other && other->IsRemoved()) other = nullptr;
  // A joint that was given a body and has lost it is dropped. Only one that never had a body is
  // tied to the ground.
  const bool brokenByLoss = joint.connectedSet_ && !other;
  const bool wanted = TakesPart(joint) && joint.enabled() && own && own->link_->body && !brokenByLoss &&
                      (!other || other->link_->body);
  b2Body* bodyA = wanted ? own->link_->body : nullptr;
  b2Body* bodyB = wanted ? (other ? other->link_->body : &GroundBody()) : nullptr;
  // An existing joint is kept if nothing was edited and it still links the same two bodies; bodies
  // that were made anew fail this test.
  if (link.joint && !link.dirty && wanted && link.joint->GetBodyA() == bodyA &&
      link.joint->GetBodyB() == bodyB) {
    return;
  }
  if (link.joint) {
    b2Joint* j = link.joint;
    link.joint = nullptr;
    world_->DestroyJoint(j);
  }
  link.dirty = false;
  if (!wanted) return;
  const Vector3 scaleA = joint.transform().lossyScale();
  b2RevoluteJointDef def;
  def.bodyA = bodyA;
  def.bodyB = bodyB;
  def.localAnchorA = {joint.anchor_.x * scaleA.x, joint.anchor_.y * scaleA.y};
  if (joint.autoConnectedAnchor_) {
    // The joint's own anchor is carried through the world into the other body at their present
    // poses, so the two anchors coincide and the joint starts without a pull.
    const b2Vec2 world = bodyA->GetWorldPoint(def.localAnchorA);
    def.localAnchorB = bodyB->GetLocalPoint(world);
    Vector3 scaleB = other ? other->transform().lossyScale() : Vector3::One();
    // Stored before scaling, as the other branch expects: a local point at x 2 on an object of
    // scale 2 is stored as 1. A zero scale cannot be undone and gives 0.
    joint.connectedAnchor_ = {scaleB.x != 0 ? def.localAnchorB.x / scaleB.x : 0,
                              scaleB.y != 0 ? def.localAnchorB.y / scaleB.y : 0};
  } else {
    const Vector3 scaleB = other ? other->transform().lossyScale() : Vector3::One();
    def.localAnchorB = {joint.connectedAnchor_.x * scaleB.x, joint.connectedAnchor_.y * scaleB.y};
  }
  // Taking the present angle between the bodies as reference makes the joint's angle start at 0.
  def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
  def.collideConnected = joint.enableCollision_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
  link.joint = world_->CreateJoint(&def);
}

void PhysicsWorld::OnJointGone(HingeJoint2D& joint) {
  // Box2D is freeing the joint along with one of its bodies, so it must not be destroyed again
  // here. The dirty flag lets SyncJoint make a new one when both bodies are there.
  joint.link_->joint = nullptr;
  joint.link_->dirty = true;
}

b2Body& PhysicsWorld::GroundBody() {
  if (!ground_) {
    b2BodyDef def;
    // A default definition gives a static body at the origin without rotation, so its local points
    // are world points. It is made on first need and lives as long as the world.
    ground_ = world_->CreateBody(&def);
  }
  return *ground_;
}

bool PhysicsWorld::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
  return system_.settings().matrix.Collides(a.gameObject().layer(), b.gameObject().layer());
}

}  // namespace engine
