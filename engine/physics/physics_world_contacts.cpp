// The contact queue: Box2D's begin and end noted inside the step, enter, stay and exit sent after it.
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <exception>

#include "engine/base/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/world_helpers.h"

namespace engine {

using box2d::FromB2;
using world_detail::ColliderOf;
using world_detail::KeyOf;
using world_detail::TakesPart;

// Counts the contacts between two colliders during the Box2D step and turns the counts into enter,
// stay and exit calls afterwards. OnBeginContact and OnEndContact keep one Pair per two colliders,
// found through pairIndex_, which holds positions in pairs_. DeliverReports walks the pairs, and
// Send and SendTo pass each report to the behaviours on both sides. Entries are blanked while game
// code may be running and removed only by CompactPairs, which rebuilds the index, so positions
// stay valid during a delivery.
void PhysicsWorld::OnBeginContact(b2Contact& contact) {
  Collider2D* a = ColliderOf(contact.GetFixtureA());
  Collider2D* b = ColliderOf(contact.GetFixtureB());
  if (!a || !b || a == b) return;
  // The collider that joined first hears first, whatever order Box2D found the pair in.
  if (a->link_->order > b->link_->order) std::swap(a, b);
  // The index stored for a new pair is the current size, which is the slot push_back fills just
  // below.
  auto [it, inserted] = pairIndex_.try_emplace(KeyOf(a, b), pairs_.size());
  if (inserted) {
    Pair p;
    p.a = a;
    p.b = b;
    pairs_.push_back(p);
  }
  Pair& p = pairs_[it->second];
  // Colliders may have several fixtures, so contacts are counted: two fixtures on the ground make
  // 2, and the pair parts only at 0. If an announced pair parts and meets again before the
  // delivery, it gets a stay and no second enter.
  if (p.touching++ == 0 && !p.announced) p.began = true;
  p.trigger = a->isTrigger() || b->isTrigger();
  // One contact is kept per pair, the latest to begin, and the contact points of a report come
  // from it alone.
  p.contact = &contact;
}

void PhysicsWorld::OnEndContact(b2Contact& contact) {
  Collider2D* a = ColliderOf(contact.GetFixtureA());
  Collider2D* b = ColliderOf(contact.GetFixtureB());
  if (!a || !b || a == b) return;
  // The two are not put in join order here as they are in OnBeginContact, so this lookup relies on
  // KeyOf giving one key for both orders.
  auto it = pairIndex_.find(KeyOf(a, b));
  if (it == pairIndex_.end()) return;
  Pair& p = pairs_[it->second];
  if (p.touching > 0) --p.touching;
  // Box2D may free the contact after this call, so the pointer must not outlive it.
  if (p.contact == &contact) p.contact = nullptr;
}

void PhysicsWorld::DeliverReports() {
  delivering_ = true;
  // Pairs are read by index: callbacks may end contacts (queries sync), never add pairs.
  const std::size_t count = pairs_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // RemoveCollider blanks entries, also from within a callback of this loop.
    if (!pairs_[i].a) continue;
    if (pairs_[i].touching > 0) {
      pairs_[i].began = false;
      if (pairs_[i].announced) {
        // Send returns false when either side takes no part. The enter below then stays
        // unannounced and is tried again at the next delivery if they still touch.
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
    // The side is tested again because the enter just sent may have removed a collider and blanked
    // this entry.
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
  // Erasing shifts the later pairs down, so the stored positions are all rebuilt.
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
  // Callbacks may blank the entry through RemoveCollider; the copy gives the second side the same
  // data as the first.
  const Pair copy = pair;
  if (TakesPart(*a)) SendTo(*a, *b, copy, report);
  // Both sides are asked again, since the first side's callbacks may have switched off either one.
  if (TakesPart(*b) && (report == Report::kExit || TakesPart(*a))) SendTo(*b, *a, copy, report);
  return true;
}

namespace {

template <class F>
void CallBehaviours(GameObject& target, F&& call) {
  // The list may grow during a call; a behaviour added now hears from the next report on.
  const std::size_t count = target.components().size();
  // The size is read again on each turn because a call may also shrink the list.
  for (std::size_t k = 0; k < count && k < target.components().size(); ++k) {
    if (!target.IsAlive() || !target.activeInHierarchy()) return;
    auto* b = ComponentAs<Behaviour>(target.components()[k].get());
    if (!b || b->IsRemoved()) continue;
    // Exceptions are caught per behaviour, so one that fails does not keep the report from the
    // rest.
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
  // The cached answer is used while the host and the component counts of both objects are the same
  // as at the last look.
  if (link.componentsSeen == own.components().size() && link.hostComponentsSeen == hostCount &&
      link.receiversHost == link.host) {
    return link.hasReceivers;
  }
  auto any = [](const GameObject& go) {
    for (const auto& component : go.components()) {
      if (ComponentAs<Behaviour>(component.get())) return true;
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
  // The body's object hears too, but only when it is not the collider's own, which would otherwise
  // be called twice.
  GameObject* bodyObject = body && &body->gameObject() != &own ? &body->gameObject() : nullptr;
  if (pair.trigger) {
    auto call = [&](Behaviour& b) {
      // An earlier behaviour in this round may have destroyed the other object; only an exit is
      // still passed on then.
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
  // A side without a body counts as standing still. With self falling at (0, -5) onto a static
  // floor the relative velocity is (0, 5).
  const Vector2 vOther = collision.rigidbody ? collision.rigidbody->velocity() : Vector2();
  const Vector2 vSelf = collision.otherRigidbody ? collision.otherRigidbody->velocity() : Vector2();
  collision.relativeVelocity = vOther - vSelf;
  b2Contact* contact = pair.touching > 0 ? pair.contact : nullptr;
  // Without a touching contact, as in an exit, the list of contact points stays empty.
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

}  // namespace engine
