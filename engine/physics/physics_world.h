// One scene's Box2D world: bodies, colliders and joints kept in line with their components, the
// contact queue filled inside the step and the reports delivered after it, and the world queries.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/physics_2d.h"

class b2World;
class b2Body;
class b2Contact;

namespace engine {

class Scene;
class Component;
class PhysicsSystem;
class Rigidbody2D;
class Collider2D;
class HingeJoint2D;
struct Collision2D;

class PhysicsWorld {
 public:
  PhysicsWorld(Scene& scene, PhysicsSystem& system);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Scene& scene() const { return scene_; }
  b2World& box2d() const { return *world_; }

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  // Sends the exits of the collider's open pairs at once: it is about to go away.
  void RemoveCollider(Collider2D& collider);
  void AddJoint(HingeJoint2D& joint);
  void RemoveJoint(HingeJoint2D& joint);

  // Brings Box2D in line with the components and with transforms moved by game code.
  void Sync();
  // Sync, one Box2D step, poses written back to the transforms. Reports wait in the queue.
  void Step(float dt);
  // Enter, stay and exit for every pair the last step touched, in the order the pairs first met.
  void DeliverReports();

  // Colliders containing the point, in query order (see Physics2D).
  void QueryPoint(Vector2 point, unsigned layerMask, bool hitTriggers, std::vector<Collider2D*>& out);
  // Every hit along the ray (origin inside a collider hits at distance 0), unsorted.
  void QueryRay(Vector2 origin, Vector2 direction, float distance, unsigned layerMask, bool hitTriggers,
                std::vector<RaycastHit2D>& out);

  // The documented order of overlapping hits: lower world z first, then the later joiner.
  static bool QueryBefore(const Collider2D* a, const Collider2D* b);

  // Box2D's own callbacks (contact listener, destruction listener) report here.
  void OnBeginContact(b2Contact& contact);
  void OnEndContact(b2Contact& contact);
  void OnFixtureGone(Collider2D& collider, const void* fixture);
  void OnJointGone(HingeJoint2D& joint);
  bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;

  // Gives the body its set mass (Box2D derives one from the shapes whenever they or the kind change).
  void UpdateMass(Rigidbody2D& body);
  std::size_t bodyCount() const { return bodies_.size(); }

 private:
  struct Pair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    int touching = 0;
    bool began = false;      // touched since the last delivery
    bool announced = false;  // enter was sent
    bool trigger = false;
    b2Contact* contact = nullptr;
  };
  struct PairKeyHash {
    std::size_t operator()(const std::pair<const void*, const void*>& k) const {
      return std::hash<const void*>()(k.first) * 31 + std::hash<const void*>()(k.second);
    }
  };
  enum class Report { kEnter, kStay, kExit };

  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  void SyncJoint(HingeJoint2D& joint);
  void CreateBody(Rigidbody2D& body);
  void DestroyBody(Rigidbody2D& body);
  void BuildFixtures(Collider2D& collider, b2Body& target);
  void DestroyFixtures(Collider2D& collider);
  // Destroys a body without Box2D's goodbyes for what was on it (a static collider's own body).
  void DestroyQuietly(b2Body& body);
  void BeforeStep(float dt);
  void AfterStep();
  bool MovedToOtherScene(const Component& component) const;
  bool Send(Pair& pair, Report report);
  bool HasReceivers(Collider2D& collider);
  void SendTo(Collider2D& self, Collider2D& other, const Pair& pair, Report report);
  void FillCollision(Collision2D& collision, Collider2D& self, Collider2D& other, const Pair& pair) const;
  void CompactPairs();
  b2Body& GroundBody();

  Scene& scene_;
  PhysicsSystem& system_;
  std::unique_ptr<b2World> world_;
  struct Listener;
  std::unique_ptr<Listener> listener_;
  b2Body* ground_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<HingeJoint2D*> joints_;
  std::vector<Pair> pairs_;
  std::unordered_map<std::pair<const void*, const void*>, std::size_t, PairKeyHash> pairIndex_;
  bool hostsDirty_ = true;
  bool delivering_ = false;
  bool pairsDirty_ = false;
  std::uint64_t matrixVersion_ = 0;
  std::uint64_t nextOrder_ = 1;
  float lastDt_ = 0.02f;
};

}  // namespace engine
