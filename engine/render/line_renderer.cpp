/*
 * Stores a list of points and turns it into screen quads when a frame is built. Points stay in the
 * space they were given in; WorldPoint applies the object's transform if needed, and Emit then
 * maps each neighbouring pair to pixels through the view. The frame receives one untextured quad
 * for each segment that has length on screen.
 */
#include "engine/render/line_renderer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/field_table.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

// A negative count empties the line.
void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

// Throws std::out_of_range for a bad index, whereas SetPosition ignores one.
Vector3 LineRenderer::WorldPoint(int index) const {
  const Vector3 p = positions_.at(static_cast<std::size_t>(index));
  return useWorldSpace ? p : transform().TransformPoint(p);
}

void LineRenderer::VisitFields(FieldVisitor& visit) {
  Renderer::VisitFields(visit);
  visit("positions", [this](const nlohmann::json& value) {
    if (!value.is_array()) return false;
    // Read into a local list first, so one malformed point rejects the field and leaves the old
    // positions whole. A two-number point gets z 0.
    std::vector<Vector3> read;
    for (const auto& p : value) {
      if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return false;
      const float z = p.size() > 2 && p[2].is_number() ? p[2].get<float>() : 0.0f;
      read.push_back({p[0].get<float>(), p[1].get<float>(), z});
    }
    positions_ = std::move(read);
    return true;
  });
  visit("useWorldSpace", useWorldSpace);
  visit("startWidth", startWidth);
  visit("endWidth", endWidth);
  visit("color", color);
}

void LineRenderer::Emit(const RenderView& view, Frame& frame) {
  const int count = positionCount();
  if (count < 2) return;
  const Color tint = color * materialColor();
  const float ppu = view.pixelsPerUnit();
  for (int i = 0; i + 1 < count; ++i) {
    const Vector2 a = view.WorldToScreen(WorldPoint(i)), b = view.WorldToScreen(WorldPoint(i + 1));
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
    // Points that coincide on screen have no direction, and the normal below would divide by zero.
    if (length <= 0) continue;
    // The taper follows the point index, not the distance: with three points the middle one has t
    // = 0.5, so widths 0.1 and 0.3 give 0.2 there, however uneven the segments.
    const float t0 = static_cast<float>(i) / static_cast<float>(count - 1);
    const float t1 = static_cast<float>(i + 1) / static_cast<float>(count - 1);
    const float half0 = (startWidth + (endWidth - startWidth) * t0) * ppu / 2;
    const float half1 = (startWidth + (endWidth - startWidth) * t1) * ppu / 2;
    // The segment's direction turned a quarter turn counterclockwise, at unit length.
    const Vector2 normal{-dy / length, dx / length};
    frame.AddQuad(nullptr, {a + normal * -half0, b + normal * -half1, b + normal * half1, a + normal * half0},
                  Rect{0, 0, 1, 1}, tint, this, "line");
  }
}

}  // namespace engine
