// A line through a list of points, in world space or in its object's space, drawn as one quad a
// segment with the width tapering from start to end.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  // Points in world units; in the object's space (its position, rotation and scale applied) unless
  // `useWorldSpace`.
  const std::vector<Vector3>& positions() const { return positions_; }
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the first `count` points; new points sit at the origin.
  void SetPositionCount(int count);
  void SetPosition(int index, Vector3 position);
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  // The point where it is drawn, in world units.
  Vector3 WorldPoint(int index) const;

  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color color = Color::White();

  // {"positions": [[x, y, z], ...], "useWorldSpace", "startWidth", "endWidth", "color"}
  void VisitFields(FieldVisitor& visit) override;
  void Emit(const RenderView& view, Frame& frame) override;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
