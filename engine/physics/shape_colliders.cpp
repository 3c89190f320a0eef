// Box, circle, polygon and edge outlines, offset included, in their object's space.
#include "engine/physics/shape_colliders.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/physics/polygon_pieces.h"

namespace engine {
namespace {

// Turns each collider's settings into the simple shapes physics needs: convex polygons, circles
// and edges, with the offset already added. CollectShapes appends to the caller's list and leaves
// what is there alone. Setters store the new outline and then call MarkShapeChanged, while
// VisitFields handles the base fields first and writes the outline without marking it. Polygon
// outlines go through ConvexPieces, so one path may yield several shapes or none.
std::vector<Vector2> ReadPoints(const nlohmann::json& list) {
  std::vector<Vector2> points;
  if (!list.is_array()) return points;
  for (const auto& p : list) {
    // Entries that do not start with two numbers are dropped, so the result can be shorter than
    // the list. Numbers after the second are ignored.
    if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number()) {
      points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
  }
  return points;
}

}  // namespace

// ---- box ----

void BoxCollider2D::SetSize(Vector2 size) {
  // An unchanged size does not mark the shape as changed.
  if (size == size_) return;
  size_ = size;
  MarkShapeChanged();
}

void BoxCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
  // The absolute value keeps the corners counter-clockwise for a negative size. Size (2, 1) with
  // offset (1, 0) spans x from 0 to 2 and y from -0.5 to 0.5.
  const float hx = std::fabs(size_.x) / 2;
  const float hy = std::fabs(size_.y) / 2;
  const Vector2 o = offset();
  out.push_back({ColliderShape::Kind::kPolygon,
                 {{o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}},
                 {},
                 0});
}

void BoxCollider2D::VisitFields(FieldVisitor& visit) {
  Collider2D::VisitFields(visit);
  visit("size", size_);
}

// ---- circle ----

void CircleCollider2D::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  MarkShapeChanged();
}

void CircleCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
  out.push_back({ColliderShape::Kind::kCircle, {}, offset(), std::fabs(radius_)});
}

void CircleCollider2D::VisitFields(FieldVisitor& visit) {
  Collider2D::VisitFields(visit);
  visit("radius", radius_);
}

// ---- polygon ----

PolygonCollider2D::PolygonCollider2D() {
  // A unit square, so a collider added without an outline still has a shape.
  paths_.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
  // Gives a bad index an empty path to refer to. References to real paths last only until the
  // paths are changed.
  static const std::vector<Vector2> none;
  return index >= 0 && index < pathCount() ? paths_[static_cast<std::size_t>(index)] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0) return;
  // Fills any gap with empty paths: setting index 3 when there is one path leaves 1 and 2 empty,
  // and these yield no shapes.
  if (index >= pathCount()) paths_.resize(static_cast<std::size_t>(index) + 1);
  paths_[static_cast<std::size_t>(index)] = std::move(points);
  MarkShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
  // A negative count clears all paths; a larger count than before appends empty ones.
  paths_.resize(static_cast<std::size_t>(std::max(0, count)));
  MarkShapeChanged();
}

void PolygonCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
  const Vector2 o = offset();
  for (const auto& path : paths_) {
    std::vector<Vector2> moved;
    for (Vector2 p : path) moved.push_back(p + o);
    // Each path is cut on its own, so one lying inside another adds a further shape and does not
    // make a hole.
    for (auto& piece : ConvexPieces(moved))
      out.push_back({ColliderShape::Kind::kPolygon, std::move(piece), {}, 0});
  }
}

void PolygonCollider2D::VisitFields(FieldVisitor& visit) {
  Collider2D::VisitFields(visit);
  visit("points", [this](const nlohmann::json& value) {
    if (!value.is_array()) return false;
    // Replaces all paths, including the default square, with this one.
    paths_ = {ReadPoints(value)};
    return true;
  });
  // Several outlines replace the single one.
  visit("paths", [this](const nlohmann::json& value) {
    if (!value.is_array()) return false;
    paths_.clear();
    for (const auto& path : value) paths_.push_back(ReadPoints(path));
    return true;
  });
}

// ---- edge ----

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  if (points.size() < 2) {
    Log::Warning("an edge collider needs two points or more; the outline was kept");
    return;
  }
  points_ = std::move(points);
  MarkShapeChanged();
}

void EdgeCollider2D::CollectShapes(std::vector<ColliderShape>& out) const {
  const Vector2 o = offset();
  // Joins neighbours only, so the chain stays open: 4 points give 3 edges. Writing i + 1 on the
  // left avoids the unsigned wrap that size() - 1 would have on an empty list.
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    out.push_back({ColliderShape::Kind::kEdge, {points_[i] + o, points_[i + 1] + o}, {}, 0});
  }
}

void EdgeCollider2D::VisitFields(FieldVisitor& visit) {
  Collider2D::VisitFields(visit);
  visit("points", [this](const nlohmann::json& value) {
    auto points = ReadPoints(value);
    // Checked after ReadPoints has dropped bad entries, and before assigning, so a list left too
    // short does not disturb the present outline.
    if (points.size() < 2) {
      Log::Warning("an edge collider needs two points or more; the default outline was kept");
      return true;
    }
    points_ = std::move(points);
    return true;
  });
}

}  // namespace engine
