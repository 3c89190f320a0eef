// One scene's Box2D world: its making, the components that belong to it, and the step.
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/world_helpers.h"

namespace engine {

using box2d::FromB2;
using box2d::kDegrees;
using box2d::ToB2;
using world_detail::ColliderOf;
using world_detail::KeyOf;

namespace {

// Makes a scene's Box2D world, keeps the lists of components that belong to it and runs the step.
// Adding a component only records it; Sync later builds the Box2D object, and removing it destroys
// that object at once. Step runs Sync, BeforeStep, the Box2D step and AfterStep in that order,
// while Listener passes contact and destruction events back to the world. The order counter is
// shared by all worlds, so the join order of colliders can be compared across scenes.
std::uint64_t& NextColliderOrder() {
  static std::uint64_t next = 1;
  return next;
}

}  // namespace

// Box2D's callbacks only note what happened; nothing of the game runs inside the step.
struct PhysicsWorld::Listener final : b2ContactListener, b2ContactFilter, b2DestructionListener {
  explicit Listener(PhysicsWorld& w) : world(w) {}
  void BeginContact(b2Contact* contact) override { world.OnBeginContact(*contact); }
  void EndContact(b2Contact* contact) override { world.OnEndContact(*contact); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // This replaces Box2D's category and mask test. Both dereferences rely on BuildFixtures
    // storing the collider in the user data of each fixture it makes.
    return world.ShouldCollide(*ColliderOf(a), *ColliderOf(b));
  }
  void SayGoodbye(b2Joint* joint) override {
    if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer))
      world.OnJointGone(*hinge);
  }
  void SayGoodbye(b2Fixture* fixture) override {
    if (Collider2D* c = ColliderOf(fixture)) world.OnFixtureGone(*c, fixture);
  }
  PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld(Scene& scene, PhysicsSystem& system)
    : scene_(scene),
      system_(system),
      world_(std::make_unique<b2World>(ToB2(system.settings().gravity))),
      listener_(std::make_unique<Listener>(*this)) {
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  world_->SetDestructionListener(listener_.get());
  // The world starts with no fixtures, so the current matrix needs no refilter on the first sync.
  matrixVersion_ = system.settings().matrix.version();
}

PhysicsWorld::~PhysicsWorld() {
  // The scene is going: its components forget the world; Box2D frees everything with it.
  world_->SetDestructionListener(nullptr);
  world_->SetContactListener(nullptr);
  // Resetting the links drops the raw Box2D pointers before the memory behind them is freed.
  for (Rigidbody2D* b : bodies_) *b->link_ = {};
  for (Collider2D* c : colliders_) *c->link_ = {};
  for (HingeJoint2D* j : joints_) *j->link_ = {};
  // Freed here by hand: listener_ is declared after world_ and would otherwise be destroyed first,
  // while the world still points to it.
  world_.reset();
}

void PhysicsWorld::DestroyQuietly(b2Body& body) {
  world_->SetDestructionListener(nullptr);
  // The contact listener stays set, so touching contacts that end here are still counted off by
  // OnEndContact.
  world_->DestroyBody(&body);
  world_->SetDestructionListener(listener_.get());
}

// ---- membership ----

void PhysicsWorld::AddBody(Rigidbody2D& body) {
  body.link_->world = this;
  body.link_->massDirty = true;
  bodies_.push_back(&body);
  // A new body may become the host of colliders already in the world, so the next sync looks up
  // their hosts again.
  hostsDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
  DestroyBody(body);
  std::erase(bodies_, &body);
  body.link_->world = nullptr;
  hostsDirty_ = true;
  // The body's memory may go before its colliders are swept: none of them may report it as theirs.
  for (Collider2D* c : colliders_) {
    if (c->link_->host != &body) continue;
    c->link_->host = nullptr;
    c->link_->hostKnown = false;
  }
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
  collider.link_->world = this;
  collider.link_->order = NextColliderOrder()++;
  colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  // This comes before the pair loop: destroying the fixtures ends their contacts while the pairs
  // are still indexed, so the touching counts drop and the exits below carry no contact points.
  DestroyFixtures(collider);
  std::erase(colliders_, &collider);
  collider.link_->world = nullptr;
  // Its memory goes at the end of this frame: the other side hears of the end now.
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.a != &collider && p.b != &collider) continue;
    // A pair whose enter was never sent gets no exit either.
    if (p.announced) Send(p, Report::kExit);
    Pair& again = pairs_[i];
    pairIndex_.erase(KeyOf(again.a, again.b));
    again.a = again.b = nullptr;
    pairsDirty_ = true;
  }
  // DeliverReports walks the pairs by index, so during a delivery the entries are only blanked and
  // it compacts them itself when it is done.
  if (!delivering_) CompactPairs();
}

void PhysicsWorld::AddJoint(HingeJoint2D& joint) {
  joint.link_->world = this;
  joint.link_->dirty = true;
  joints_.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(HingeJoint2D& joint) {
  if (joint.link_->joint) {
    b2Joint* j = joint.link_->joint;
    joint.link_->joint = nullptr;
    world_->DestroyJoint(j);
  }
  std::erase(joints_, &joint);
  joint.link_->world = nullptr;
}

bool PhysicsWorld::MovedToOtherScene(const Component& component) const {
  // An object without a scene does not count as moved and stays in this world.
  return component.gameObject().scene() && component.gameObject().scene() != &scene_;
}

// ---- stepping ----

void PhysicsWorld::BeforeStep(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    auto& link = *rb->link_;
    b2Body* body = link.body;
    if (!body) continue;
    if (link.moveTarget || link.moveAngle) {
      const Vector2 travel = link.moveTarget ? *link.moveTarget - FromB2(body->GetPosition()) : Vector2();
      // With Box2D's default limit of 2 units, a move of more than 1.8 is a jump. The margin keeps
      // rounding from pushing a velocity move over the cap.
      if (travel.Length() > 0.9f * b2_maxTranslation) {
        // Box2D caps the travel of one step; a longer move is a jump.
        body->SetTransform(ToB2(*link.moveTarget), body->GetAngle());
        link.moveTarget.reset();
      }
      // The velocity is chosen so that one step covers the distance: 0.1 units with dt 0.02 gives
      // 5 units per second.
      if (link.moveTarget) body->SetLinearVelocity(ToB2(travel / dt));
      if (link.moveAngle) body->SetAngularVelocity((*link.moveAngle / kDegrees - body->GetAngle()) / dt);
      body->SetAwake(true);
    }
    if ((rb->constraints_ & kFreezePosition) && body->GetType() == b2_dynamicBody) {
      // The position is noted before the step because contacts can still push the body along a
      // frozen axis; AfterStep puts it back from here.
      link.heldPosition = FromB2(body->GetPosition());
      b2Vec2 v = body->GetLinearVelocity();
      if (rb->constraints_ & kFreezePositionX) v.x = 0;
      if (rb->constraints_ & kFreezePositionY) v.y = 0;
      body->SetLinearVelocity(v);
    }
  }
}

void PhysicsWorld::AfterStep() {
  for (Rigidbody2D* rb : bodies_) {
    auto& link = *rb->link_;
    b2Body* body = link.body;
    if (!body || body->GetType() == b2_staticBody) continue;
    if (link.moveTarget || link.moveAngle) {
      // The velocity served only to reach the target in this step; left in place, it would carry
      // the body on past it.
      if (link.moveTarget) body->SetLinearVelocity(b2Vec2_zero);
      if (link.moveAngle) body->SetAngularVelocity(0);
      link.moveTarget.reset();
      link.moveAngle.reset();
    }
    if ((rb->constraints_ & kFreezePosition) && body->GetType() == b2_dynamicBody) {
      b2Vec2 p = body->GetPosition();
      b2Vec2 v = body->GetLinearVelocity();
      if (rb->constraints_ & kFreezePositionX) p.x = link.heldPosition.x, v.x = 0;
      if (rb->constraints_ & kFreezePositionY) p.y = link.heldPosition.y, v.y = 0;
      body->SetTransform(p, body->GetAngle());
      body->SetLinearVelocity(v);
    }
    // A sleeping body has not moved, so its transform needs no write.
    if (!body->IsAwake()) continue;
    const b2Vec2 p = body->GetPosition();
    const float angle = body->GetAngle();
    const bool moved = p.x != link.writtenPosition.x || p.y != link.writtenPosition.y;
    const bool turned = angle != link.writtenAngle;
    if (!moved && !turned) continue;
    Transform& t = rb->transform();
    // Box2D knows nothing of z, so the depth last seen on the transform is passed through.
    if (moved) t.SetPosition({p.x, p.y, link.writtenPosition.z});
    // A turn about z as a quaternion uses half the angle: 90 degrees gives z and w of about 0.707.
    if (turned) t.SetRotation({0, 0, std::sin(angle / 2), std::cos(angle / 2)});
    // Read back what the transform holds, so rounding through parents never looks like a move.
    link.writtenPosition = moved ? t.position() : link.writtenPosition;
    link.writtenRotation = turned ? t.rotation() : link.writtenRotation;
    link.writtenAngle = angle;
  }
}

void PhysicsWorld::Step(float dt) {
  lastDt_ = dt;
  // Bodies, fixtures and joints must match the components before BeforeStep sets velocities on
  // them.
  Sync();
  BeforeStep(dt);
  const auto& s = system_.settings();
  world_->Step(dt, s.velocityIterations, s.positionIterations);
  AfterStep();
}

}  // namespace engine
