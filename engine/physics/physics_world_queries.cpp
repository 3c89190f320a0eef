// World queries: colliders under a point and hits along a ray, in the documented order.
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/world_helpers.h"

namespace engine {

using box2d::FromB2;
using box2d::ToB2;
using world_detail::ColliderOf;

// Answers point and ray queries by handing a callback object to Box2D, which reports candidate
// fixtures that the callback filters and maps to colliders. QueryPoint adds a collider once
// however many of its fixtures match, while QueryRay first adds hits for colliders around the
// origin and then those the ray meets. Hits are appended to the caller's vector unsorted, so one
// vector can gather several worlds before it is ordered.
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
  // Layers outside 0 to 31 are refused because a shift that wide is undefined. With mask 8, layer
  // 3 passes: 8 >> 3 is 1.
  return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u);
}

class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 p, unsigned mask, bool triggers, std::vector<Collider2D*>& out)
      : point_(p), mask_(mask), triggers_(triggers), out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    // Box2D reports fixtures whose bounding boxes overlap, so the exact shape is tested here. The
    // search in out_ drops repeats from colliders with several fixtures.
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
    // Minus one tells Box2D to ignore this fixture and carry on.
    if (!c || !Accepts(*c, mask_, triggers_)) return -1;
    RaycastHit2D hit;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    hit.transform = &c->transform();
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.fraction = fraction;
    // The fraction runs over the whole ray: 0.25 of a ray of length 20 is a distance of 5.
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
  // Box2D queries boxes, not points, so a tiny box around the point finds the candidates.
  box.lowerBound = {point.x - 1e-4f, point.y - 1e-4f};
  box.upperBound = {point.x + 1e-4f, point.y + 1e-4f};
  world_->QueryAABB(&query, box);
}

void PhysicsWorld::QueryRay(Vector2 origin, Vector2 direction, float distance, unsigned layerMask,
                            bool hitTriggers, std::vector<RaycastHit2D>& out) {
  std::vector<Collider2D*> inside;
  // Box2D's ray cast does not report a circle or polygon that contains the origin, so those
  // colliders are found with a point query.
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
  // An infinite distance is cut to 100000, which keeps the end point finite.
  const float length = std::min(distance, 1e5f);
  // The hits around the origin are already in out, so a zero direction or length still reports
  // them. The negated test also stops a NaN length.
  if (direction.Length() == 0 || !(length > 0)) return;
  const Vector2 end = origin + direction * length;
  RayQuery query(length, layerMask, hitTriggers, out);
  world_->RayCast(&query, ToB2(origin), ToB2(end));
}

}  // namespace engine
