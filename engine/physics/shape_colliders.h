// The collider shapes: box, circle, polygon (any simple outline) and edge (an open polyline).
#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  void CollectShapes(std::vector<ColliderShape>& out) const override;
  // {"size": [w, h], plus the collider fields "isTrigger", "offset", "material", "enabled"}
  void VisitFields(FieldVisitor& visit) override;

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  void CollectShapes(std::vector<ColliderShape>& out) const override;
  // {"radius": r, ...}
  void VisitFields(FieldVisitor& visit) override;

 private:
  float radius_ = 0.5f;
};

class PolygonCollider2D final : public Collider2D {
 public:
  PolygonCollider2D();
  int pathCount() const { return static_cast<int>(paths_.size()); }
  const std::vector<Vector2>& GetPath(int index) const;
  void SetPath(int index, std::vector<Vector2> points);
  void SetPathCount(int count);
  // Concave outlines are cut into triangles.
  void CollectShapes(std::vector<ColliderShape>& out) const override;
  // {"points": [[x, y], ...]} or {"paths": [[[x, y], ...], ...]}
  void VisitFields(FieldVisitor& visit) override;

 private:
  std::vector<std::vector<Vector2>> paths_;
};

class EdgeCollider2D final : public Collider2D {
 public:
  EdgeCollider2D();
  const std::vector<Vector2>& points() const { return points_; }
  // At least two points; fewer are refused and logged.
  void SetPoints(std::vector<Vector2> points);
  void CollectShapes(std::vector<ColliderShape>& out) const override;
  // {"points": [[x, y], ...]}
  void VisitFields(FieldVisitor& visit) override;

 private:
  std::vector<Vector2> points_;
};

}  // namespace engine
