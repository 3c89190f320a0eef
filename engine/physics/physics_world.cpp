// Keeps one scene's Box2D world in line with its components, steps it and reports its contacts.
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box2d_conversions.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {
namespace {

using box2d::FromB2;
using box2d::kDegrees;
using box2d::ToB2;

constexpr float kPoseEpsilon = 1e-6f;

std::uint64_t& NextColliderOrder() {
  static std::uint64_t next = 1;
  return next;
}

using PairKey = std::pair<const void*, const void*>;

PairKey KeyOf(const void* a, const void* b) {
  return std::less<const void*>()(a, b) ? PairKey(a, b) : PairKey(b, a);
}

Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

float AngleOf(Quaternion q) {
  return q.EulerAngles().z / kDegrees;
}

bool TakesPart(const Component& c) {
  return c.IsAlive() && !c.IsRemoved() && c.gameObject().activeInHierarchy();
}

bool Near(Vector3 a, Vector3 b) {
  return std::fabs(a.x - b.x) <= kPoseEpsilon && std::fabs(a.y - b.y) <= kPoseEpsilon &&
         std::fabs(a.z - b.z) <= kPoseEpsilon;
}

// Twice the signed area; positive when counter-clockwise.
float Area2(const std::vector<b2Vec2>& points) {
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
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      if (b2DistanceSquared(points[i], points[j]) < 4 * b2_linearSlop * b2_linearSlop) return false;
    }
  }
  return std::fabs(Area2(points)) > 1e-6f;
}

}  // namespace

// Box2D's callbacks only note what happened; nothing of the game runs inside the step.
struct PhysicsWorld::Listener final : b2ContactListener, b2ContactFilter, b2DestructionListener {
  explicit Listener(PhysicsWorld& w) : world(w) {}
  void BeginContact(b2Contact* contact) override { world.OnBeginContact(*contact); }
  void EndContact(b2Contact* contact) override { world.OnEndContact(*contact); }
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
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
  matrixVersion_ = system.settings().matrix.version();
}

PhysicsWorld::~PhysicsWorld() {
  // The scene is going: its components forget the world; Box2D frees everything with it.
  world_->SetDestructionListener(nullptr);
  world_->SetContactListener(nullptr);
  for (Rigidbody2D* b : bodies_) *b->link_ = {};
  for (Collider2D* c : colliders_) *c->link_ = {};
  for (HingeJoint2D* j : joints_) *j->link_ = {};
  world_.reset();
}

// ---- membership ----

void PhysicsWorld::AddBody(Rigidbody2D& body) {
  body.link_->world = this;
  body.link_->massDirty = true;
  bodies_.push_back(&body);
  hostsDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
  DestroyBody(body);
  std::erase(bodies_, &body);
  body.link_->world = nullptr;
  hostsDirty_ = true;
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
  collider.link_->world = this;
  collider.link_->order = NextColliderOrder()++;
  colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  DestroyFixtures(collider);
  std::erase(colliders_, &collider);
  collider.link_->world = nullptr;
  // Its memory goes at the end of this frame: the other side hears of the end now.
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    if (p.a != &collider && p.b != &collider) continue;
    if (p.announced) Send(p, Report::kExit);
    Pair& again = pairs_[i];
    pairIndex_.erase(KeyOf(again.a, again.b));
    again.a = again.b = nullptr;
    pairsDirty_ = true;
  }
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
  return component.gameObject().scene() && component.gameObject().scene() != &scene_;
}

// ---- keeping Box2D in line ----

void PhysicsWorld::Sync() {
  const auto& matrix = system_.settings().matrix;
  const bool refilter = matrix.version() != matrixVersion_;
  matrixVersion_ = matrix.version();
  // Objects moved to another scene (kept across loads) change worlds.
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* b = bodies_[i];
    if (b->IsAlive() && MovedToOtherScene(*b)) {
      RemoveBody(*b);
      system_.WorldFor(*b->gameObject().scene()).AddBody(*b);
      --i;
      continue;
    }
    SyncBody(*b);
  }
  for (std::size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (c->IsAlive() && MovedToOtherScene(*c)) {
      RemoveCollider(*c);
      system_.WorldFor(*c->gameObject().scene()).AddCollider(*c);
      --i;
      continue;
    }
    SyncCollider(*c);
    if (refilter) {
      for (b2Fixture* f : c->link_->fixtures) f->Refilter();
    }
  }
  hostsDirty_ = false;
  for (Rigidbody2D* b : bodies_) {
    if (b->link_->massDirty && b->link_->body) UpdateMass(*b);
  }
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
  const bool moved = !Near(position, link.writtenPosition);
  const bool turned = !(rotation == link.writtenRotation);
  if (!moved && !turned) return;
  const float angle = turned ? AngleOf(rotation) : link.body->GetAngle();
  link.body->SetTransform({position.x, position.y}, angle);
  link.body->SetAwake(true);
  link.writtenPosition = position;
  link.writtenRotation = rotation;
  link.writtenAngle = angle;
}

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
  auto& link = *rb.link_;
  const Transform& t = rb.transform();
  b2BodyDef def;
  def.type = ToB2(rb.type_);
  link.writtenPosition = t.position();
  link.writtenRotation = t.rotation();
  link.writtenAngle = AngleOf(link.writtenRotation);
  def.position = {link.writtenPosition.x, link.writtenPosition.y};
  def.angle = link.writtenAngle;
  def.linearVelocity = ToB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ / kDegrees;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  link.body = world_->CreateBody(&def);
  link.massDirty = true;
  hostsDirty_ = true;
  if (link.pendingForce.x != 0 || link.pendingForce.y != 0)
    link.body->ApplyForceToCenter(ToB2(link.pendingForce), true);
  if (link.pendingTorque != 0) link.body->ApplyTorque(link.pendingTorque, true);
  link.pendingForce = {};
  link.pendingTorque = 0;
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
  auto& link = *rb.link_;
  if (!link.body) return;
  rb.velocity_ = FromB2(link.body->GetLinearVelocity());
  rb.angularVelocity_ = link.body->GetAngularVelocity() * kDegrees;
  b2Body* body = link.body;
  link.body = nullptr;
  // Box2D says goodbye to the fixtures and joints on it; their components rebuild later.
  world_->DestroyBody(body);
  hostsDirty_ = true;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  auto& link = *c.link_;
  const Transform& t = c.transform();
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
    relPosition = inverse * (t.position() - ht.position());
    relRotation = inverse * t.rotation();
  }
  const bool sameTarget =
      !link.fixtures.empty() && link.fixtures.front()->GetBody() == (ownStatic ? link.ownBody : target);
  const PhysicsMaterial2D* material = c.material_                         ? c.material_.get()
                                      : link.host && link.host->material_ ? link.host->material_.get()
                                                                          : nullptr;
  const std::uint64_t materialVersion = material ? material->version() : 0;
  const bool shapeSame = link.builtShape == c.shapeVersion_ && Near(scale, link.builtScale);
  if (ownStatic && sameTarget && shapeSame) {
    // A static collider's own body follows its object.
    if (!Near(relPosition, link.builtRelativePosition) || !(relRotation == link.builtRelativeRotation)) {
      link.ownBody->SetTransform({relPosition.x, relPosition.y}, AngleOf(relRotation));
      link.builtRelativePosition = relPosition;
      link.builtRelativeRotation = relRotation;
    }
  } else if (!sameTarget || !shapeSame || !Near(relPosition, link.builtRelativePosition) ||
             !(relRotation == link.builtRelativeRotation)) {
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
    link.builtLayer = c.gameObject().layer();
    link.builtMaterial = materialVersion;
    link.builtMaterialPtr = material;
    if (link.host) link.host->link_->massDirty = true;
    return;
  }
  if (!link.fixtures.empty() && link.fixtures.front()->IsSensor() != c.isTrigger_) {
    for (b2Fixture* f : link.fixtures) f->SetSensor(c.isTrigger_);
  }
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
    const Vector3 scaled(p.x * scale.x, p.y * scale.y, 0);
    if (staticOwn) {
      // The own static body already sits at the object's pose.
      return {scaled.x, scaled.y};
    }
    const Vector3 moved = relRotation * scaled + relPosition;
    return {moved.x, moved.y};
  };
  b2FixtureDef def;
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
        circle.m_radius = shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        if (circle.m_radius <= 0) continue;
        def.shape = &circle;
        link.fixtures.push_back(target.CreateFixture(&def));
        break;
      }
      case ColliderShape::Kind::kEdge: {
        if (shape.points.size() != 2) continue;
        const b2Vec2 a = place(shape.points[0]);
        const b2Vec2 b = place(shape.points[1]);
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
        if (!UsablePolygon(points)) {
          Log::Warning("collider piece on \"" + c.gameObject().name() + "\" is too small or flat; skipped");
          continue;
        }
        b2PolygonShape polygon;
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
  std::vector<b2Fixture*> fixtures = std::move(link.fixtures);
  link.fixtures.clear();
  if (link.ownBody) {
    b2Body* own = link.ownBody;
    link.ownBody = nullptr;
    world_->SetDestructionListener(nullptr);
    world_->DestroyBody(own);
    world_->SetDestructionListener(listener_.get());
    return;
  }
  for (b2Fixture* f : fixtures) {
    b2Body* body = f->GetBody();
    body->DestroyFixture(f);
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer)) rb->link_->massDirty = true;
  }
}

void PhysicsWorld::OnFixtureGone(Collider2D& collider, const void* fixture) {
  auto& fixtures = collider.link_->fixtures;
  std::erase(fixtures, static_cast<const b2Fixture*>(fixture));
  collider.link_->hostKnown = false;
}

void PhysicsWorld::UpdateMass(Rigidbody2D& rb) {
  b2Body* body = rb.link_->body;
  rb.link_->massDirty = false;
  if (!body) return;
  if (body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  const float mass = std::max(rb.mass_, 1e-4f);
  const float lever = b2Dot(data.center, data.center);
  if (data.mass > 0) {
    const float centralInertia = data.I - data.mass * lever;
    data.I = centralInertia * (mass / data.mass) + mass * lever;
  } else {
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
    if (!rb->IsRemoved()) own = rb;
  }
  Rigidbody2D* other = joint.connected_.Get();
  if (other && other->IsRemoved()) other = nullptr;
  const bool brokenByLoss = joint.connectedSet_ && !other;
  const bool wanted = TakesPart(joint) && joint.enabled() && own && own->link_->body && !brokenByLoss &&
                      (!other || other->link_->body);
  b2Body* bodyA = wanted ? own->link_->body : nullptr;
  b2Body* bodyB = wanted ? (other ? other->link_->body : &GroundBody()) : nullptr;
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
    const b2Vec2 world = bodyA->GetWorldPoint(def.localAnchorA);
    def.localAnchorB = bodyB->GetLocalPoint(world);
    Vector3 scaleB = other ? other->transform().lossyScale() : Vector3::One();
    joint.connectedAnchor_ = {scaleB.x != 0 ? def.localAnchorB.x / scaleB.x : 0,
                              scaleB.y != 0 ? def.localAnchorB.y / scaleB.y : 0};
  } else {
    const Vector3 scaleB = other ? other->transform().lossyScale() : Vector3::One();
    def.localAnchorB = {joint.connectedAnchor_.x * scaleB.x, joint.connectedAnchor_.y * scaleB.y};
  }
  def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
  def.collideConnected = joint.enableCollision_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
  link.joint = world_->CreateJoint(&def);
}

void PhysicsWorld::OnJointGone(HingeJoint2D& joint) {
  joint.link_->joint = nullptr;
  joint.link_->dirty = true;
}

b2Body& PhysicsWorld::GroundBody() {
  if (!ground_) {
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
  }
  return *ground_;
}

bool PhysicsWorld::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
  return system_.settings().matrix.Collides(a.gameObject().layer(), b.gameObject().layer());
}

// ---- stepping ----

void PhysicsWorld::BeforeStep(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    auto& link = *rb->link_;
    b2Body* body = link.body;
    if (!body) continue;
    if (link.moveTarget || link.moveAngle) {
      const Vector2 travel = link.moveTarget ? *link.moveTarget - FromB2(body->GetPosition()) : Vector2();
      if (travel.Length() > 0.9f * b2_maxTranslation) {
        // Box2D caps the travel of one step; a longer move is a jump.
        body->SetTransform(ToB2(*link.moveTarget), body->GetAngle());
        link.moveTarget.reset();
      }
      if (link.moveTarget) body->SetLinearVelocity(ToB2(travel / dt));
      if (link.moveAngle) body->SetAngularVelocity((*link.moveAngle / kDegrees - body->GetAngle()) / dt);
      body->SetAwake(true);
    }
    if ((rb->constraints_ & kFreezePosition) && body->GetType() == b2_dynamicBody) {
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
    if (!body->IsAwake()) continue;
    const b2Vec2 p = body->GetPosition();
    const float angle = body->GetAngle();
    const bool moved = p.x != link.writtenPosition.x || p.y != link.writtenPosition.y;
    const bool turned = angle != link.writtenAngle;
    if (!moved && !turned) continue;
    Transform& t = rb->transform();
    if (moved) t.SetPosition({p.x, p.y, link.writtenPosition.z});
    if (turned) t.SetRotation({0, 0, std::sin(angle / 2), std::cos(angle / 2)});
    // Read back what the transform holds, so rounding through parents never looks like a move.
    link.writtenPosition = moved ? t.position() : link.writtenPosition;
    link.writtenRotation = turned ? t.rotation() : link.writtenRotation;
    link.writtenAngle = angle;
  }
}

void PhysicsWorld::Step(float dt) {
  lastDt_ = dt;
  Sync();
  BeforeStep(dt);
  const auto& s = system_.settings();
  world_->Step(dt, s.velocityIterations, s.positionIterations);
  AfterStep();
}

// ---- contact queue ----

void PhysicsWorld::OnBeginContact(b2Contact& contact) {
  Collider2D* a = ColliderOf(contact.GetFixtureA());
  Collider2D* b = ColliderOf(contact.GetFixtureB());
  if (!a || !b || a == b) return;
  // The collider that joined first hears first, whatever order Box2D found the pair in.
  if (a->link_->order > b->link_->order) std::swap(a, b);
  auto [it, inserted] = pairIndex_.try_emplace(KeyOf(a, b), pairs_.size());
  if (inserted) {
    Pair p;
    p.a = a;
    p.b = b;
    pairs_.push_back(p);
  }
  Pair& p = pairs_[it->second];
  if (p.touching++ == 0 && !p.announced) p.began = true;
  p.trigger = a->isTrigger() || b->isTrigger();
  p.contact = &contact;
}

void PhysicsWorld::OnEndContact(b2Contact& contact) {
  Collider2D* a = ColliderOf(contact.GetFixtureA());
  Collider2D* b = ColliderOf(contact.GetFixtureB());
  if (!a || !b || a == b) return;
  auto it = pairIndex_.find(KeyOf(a, b));
  if (it == pairIndex_.end()) return;
  Pair& p = pairs_[it->second];
  if (p.touching > 0) --p.touching;
  if (p.contact == &contact) p.contact = nullptr;
}

void PhysicsWorld::DeliverReports() {
  delivering_ = true;
  // Pairs are read by index: callbacks may end contacts (queries sync), never add pairs.
  const std::size_t count = pairs_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!pairs_[i].a) continue;
    if (pairs_[i].touching > 0) {
      pairs_[i].began = false;
      if (pairs_[i].announced) {
        Send(pairs_[i], Report::kStay);
      } else if (Send(pairs_[i], Report::kEnter)) {
        pairs_[i].announced = true;
      }
      continue;
    }
    if (pairs_[i].began && !pairs_[i].announced && Send(pairs_[i], Report::kEnter)) {
      // Touched and parted within one step.
      pairs_[i].announced = true;
    }
    if (pairs_[i].a && pairs_[i].announced) Send(pairs_[i], Report::kExit);
    Pair& p = pairs_[i];
    if (p.a) pairIndex_.erase(KeyOf(p.a, p.b));
    p.a = p.b = nullptr;
    pairsDirty_ = true;
  }
  delivering_ = false;
  CompactPairs();
}

void PhysicsWorld::CompactPairs() {
  if (!pairsDirty_) return;
  pairsDirty_ = false;
  std::erase_if(pairs_, [](const Pair& p) { return p.a == nullptr; });
  pairIndex_.clear();
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    pairIndex_[KeyOf(pairs_[i].a, pairs_[i].b)] = i;
  }
}

bool PhysicsWorld::Send(Pair& pair, Report report) {
  Collider2D* a = pair.a;
  Collider2D* b = pair.b;
  if (!a || !b) return false;
  // Enter and stay need both sides alive and shown; an exit reaches whichever side still is.
  const bool bothLive = TakesPart(*a) && TakesPart(*b);
  if (report != Report::kExit && !bothLive) return false;
  const Pair copy = pair;
  if (TakesPart(*a)) SendTo(*a, *b, copy, report);
  if (TakesPart(*b) && (report == Report::kExit || TakesPart(*a))) SendTo(*b, *a, copy, report);
  return true;
}

namespace {

template <class F>
void CallBehaviours(GameObject& target, F&& call) {
  // The list may grow during a call; a behaviour added now hears from the next report on.
  const std::size_t count = target.components().size();
  for (std::size_t k = 0; k < count && k < target.components().size(); ++k) {
    if (!target.IsAlive() || !target.activeInHierarchy()) return;
    auto* b = dynamic_cast<Behaviour*>(target.components()[k].get());
    if (!b || b->IsRemoved()) continue;
    try {
      call(*b);
    } catch (const std::exception& e) {
      Log::Error("physics report to \"" + target.name() + "\" failed: " + e.what());
    } catch (...) {
      Log::Error("physics report to \"" + target.name() + "\" failed");
    }
  }
}

}  // namespace

bool PhysicsWorld::HasReceivers(Collider2D& c) {
  auto& link = *c.link_;
  const GameObject& own = c.gameObject();
  const GameObject* bodyObject = link.host ? &link.host->gameObject() : nullptr;
  const std::size_t hostCount = bodyObject ? bodyObject->components().size() : 0;
  if (link.componentsSeen == own.components().size() && link.hostComponentsSeen == hostCount &&
      link.receiversHost == link.host) {
    return link.hasReceivers;
  }
  auto any = [](const GameObject& go) {
    for (const auto& component : go.components()) {
      if (dynamic_cast<const Behaviour*>(component.get())) return true;
    }
    return false;
  };
  link.componentsSeen = own.components().size();
  link.hostComponentsSeen = hostCount;
  link.receiversHost = link.host;
  link.hasReceivers = any(own) || (bodyObject && bodyObject != &own && any(*bodyObject));
  return link.hasReceivers;
}

void PhysicsWorld::SendTo(Collider2D& self, Collider2D& other, const Pair& pair, Report report) {
  if (!HasReceivers(self)) return;
  GameObject& own = self.gameObject();
  Rigidbody2D* body = self.link_->host;
  GameObject* bodyObject = body && &body->gameObject() != &own ? &body->gameObject() : nullptr;
  if (pair.trigger) {
    auto call = [&](Behaviour& b) {
      if (!other.IsAlive() && report != Report::kExit) return;
      switch (report) {
        case Report::kEnter:
          b.OnTriggerEnter2D(other);
          break;
        case Report::kStay:
          b.OnTriggerStay2D(other);
          break;
        case Report::kExit:
          b.OnTriggerExit2D(other);
          break;
      }
    };
    CallBehaviours(own, call);
    if (bodyObject) CallBehaviours(*bodyObject, call);
    return;
  }
  Collision2D collision;
  FillCollision(collision, self, other, pair);
  auto call = [&](Behaviour& b) {
    if (!other.IsAlive() && report != Report::kExit) return;
    switch (report) {
      case Report::kEnter:
        b.OnCollisionEnter2D(collision);
        break;
      case Report::kStay:
        b.OnCollisionStay2D(collision);
        break;
      case Report::kExit:
        b.OnCollisionExit2D(collision);
        break;
    }
  };
  CallBehaviours(own, call);
  if (bodyObject) CallBehaviours(*bodyObject, call);
}

void PhysicsWorld::FillCollision(Collision2D& collision, Collider2D& self, Collider2D& other,
                                 const Pair& pair) const {
  collision.collider = &other;
  collision.otherCollider = &self;
  collision.rigidbody = other.link_->host;
  collision.otherRigidbody = self.link_->host;
  collision.gameObject = &other.gameObject();
  collision.transform = &other.transform();
  const Vector2 vOther = collision.rigidbody ? collision.rigidbody->velocity() : Vector2();
  const Vector2 vSelf = collision.otherRigidbody ? collision.otherRigidbody->velocity() : Vector2();
  collision.relativeVelocity = vOther - vSelf;
  b2Contact* contact = pair.touching > 0 ? pair.contact : nullptr;
  if (!contact || !contact->IsTouching()) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const bool selfIsA = ColliderOf(contact->GetFixtureA()) == &self;
  const int points = contact->GetManifold()->pointCount;
  for (int i = 0; i < points; ++i) {
    ContactPoint2D point;
    point.point = FromB2(manifold.points[i]);
    point.normal = selfIsA ? FromB2(manifold.normal) : -FromB2(manifold.normal);
    point.separation = manifold.separations[i];
    collision.contacts.push_back(point);
  }
}

// ---- queries ----

bool PhysicsWorld::QueryBefore(const Collider2D* a, const Collider2D* b) {
  const float za = a->transform().position().z;
  const float zb = b->transform().position().z;
  if (za != zb) return za < zb;
  return a->link_->order > b->link_->order;
}

namespace {

bool Accepts(const Collider2D& c, unsigned layerMask, bool hitTriggers) {
  if (!hitTriggers && c.isTrigger()) return false;
  const int layer = c.gameObject().layer();
  return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u);
}

class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 p, unsigned mask, bool triggers, std::vector<Collider2D*>& out)
      : point_(p), mask_(mask), triggers_(triggers), out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (c && Accepts(*c, mask_, triggers_) && fixture->TestPoint(point_) &&
        std::find(out_.begin(), out_.end(), c) == out_.end()) {
      out_.push_back(c);
    }
    return true;
  }

 private:
  b2Vec2 point_;
  unsigned mask_;
  bool triggers_;
  std::vector<Collider2D*>& out_;
};

class RayQuery final : public b2RayCastCallback {
 public:
  RayQuery(float length, unsigned mask, bool triggers, std::vector<RaycastHit2D>& out)
      : length_(length), mask_(mask), triggers_(triggers), out_(out) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || !Accepts(*c, mask_, triggers_)) return -1;
    RaycastHit2D hit;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    hit.transform = &c->transform();
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.fraction = fraction;
    hit.distance = fraction * length_;
    out_.push_back(hit);
    return 1;  // keep the whole ray: the caller orders the hits
  }

 private:
  float length_;
  unsigned mask_;
  bool triggers_;
  std::vector<RaycastHit2D>& out_;
};

}  // namespace

void PhysicsWorld::QueryPoint(Vector2 point, unsigned layerMask, bool hitTriggers,
                              std::vector<Collider2D*>& out) {
  PointQuery query(ToB2(point), layerMask, hitTriggers, out);
  b2AABB box;
  box.lowerBound = {point.x - 1e-4f, point.y - 1e-4f};
  box.upperBound = {point.x + 1e-4f, point.y + 1e-4f};
  world_->QueryAABB(&query, box);
}

void PhysicsWorld::QueryRay(Vector2 origin, Vector2 direction, float distance, unsigned layerMask,
                            bool hitTriggers, std::vector<RaycastHit2D>& out) {
  std::vector<Collider2D*> inside;
  QueryPoint(origin, layerMask, hitTriggers, inside);
  for (Collider2D* c : inside) {
    RaycastHit2D hit;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    hit.transform = &c->transform();
    hit.point = origin;
    hit.normal = -direction;
    out.push_back(hit);
  }
  const float length = std::min(distance, 1e5f);
  if (direction.Length() == 0 || !(length > 0)) return;
  const Vector2 end = origin + direction * length;
  RayQuery query(length, layerMask, hitTriggers, out);
  world_->RayCast(&query, ToB2(origin), ToB2(end));
}

}  // namespace engine
