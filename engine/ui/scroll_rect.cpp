// Scroll positions measured in the viewport's plane; drags move the content and are kept in bounds.
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {
// Converts between the content's place and a 0 to 1 position by comparing two boxes, the content's
// corners and the viewport's rectangle, both in the viewport's local plane. OnBeginDrag records
// the pointer and the content's anchored position, OnDrag derives the new position from that pair,
// and the normalized getters and setters then pull it back within bounds. Without a viewport or
// content the getters return 0 and the setters do nothing.
struct Bounds {
  Vector2 min, max;
  Vector2 size() const { return max - min; }
};

// Takes the axis-aligned box around the four converted corners, so scaled or rotated content still
// gets a usable extent. It starts from a real corner, not from zero, so a box away from the origin
// is not stretched to include it.
Bounds ContentIn(const RectTransform& viewport, const RectTransform& content) {
  const auto corners = content.WorldCorners();
  Bounds b{viewport.transform().InverseTransformPoint(corners[0]).xy(),
           viewport.transform().InverseTransformPoint(corners[0]).xy()};
  for (const Vector3& c : corners) {
    const Vector2 p = viewport.transform().InverseTransformPoint(c).xy();
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

Bounds ViewOf(const RectTransform& viewport) {
  const Rect r = viewport.rect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return object_ ? object_->GetComponent<RectTransform>() : nullptr;
}

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* vp = viewport();
  RectTransform* c = content();
  if (!vp || !c) return 0;
  const Bounds content = ContentIn(*vp, *c), view = ViewOf(*vp);
  const float travel = content.size().y - view.size().y;
  // No travel to divide by: content that fits reports 1 when its bottom edge lies above the
  // viewport's, otherwise 0.
  if (travel <= 0) return content.min.y > view.min.y ? 1.0f : 0.0f;
  // With a view from -50 to 50 and content from -150 to 150, travel is 200 and the result is (-50
  // + 150) / 200 = 0.5.
  return (view.min.y - content.min.y) / travel;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  RectTransform* vp = viewport();
  RectTransform* c = content();
  if (!vp || !c) return;
  const Bounds content = ContentIn(*vp, *c), view = ViewOf(*vp);
  const float travel = std::max(0.0f, content.size().y - view.size().y);
  // A 100 high view starting at -50, 300 high content and value 1 give -50 - 200 = -250, so both
  // tops meet at 50. The last term serves content shorter than the view: 60 high gives -50 + 40 =
  // -10, which again puts the top at 50, whatever the value.
  const float targetMin = view.min.y - std::clamp(value, 0.0f, 1.0f) * travel -
                          (travel <= 0 ? content.size().y - view.size().y : 0);
  c->SetAnchoredPosition(c->anchoredPosition() + Vector2{0, targetMin - content.min.y});
}

float ScrollRect::horizontalNormalizedPosition() const {
  RectTransform* vp = viewport();
  RectTransform* c = content();
  if (!vp || !c) return 0;
  const Bounds content = ContentIn(*vp, *c), view = ViewOf(*vp);
  const float travel = content.size().x - view.size().x;
  if (travel <= 0) return 0;
  return (view.min.x - content.min.x) / travel;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  RectTransform* vp = viewport();
  RectTransform* c = content();
  if (!vp || !c) return;
  const Bounds content = ContentIn(*vp, *c), view = ViewOf(*vp);
  const float travel = std::max(0.0f, content.size().x - view.size().x);
  // Content narrower than the view has zero travel, so it lands on the left edge for any value.
  const float targetMin = view.min.x - std::clamp(value, 0.0f, 1.0f) * travel;
  c->SetAnchoredPosition(c->anchoredPosition() + Vector2{targetMin - content.min.x, 0});
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  RectTransform* vp = viewport();
  RectTransform* c = content();
  if (!vp || !c || !isActiveAndEnabled()) return;
  // From the press, so the distance of the drag threshold is not lost.
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(*vp, data.pressPosition,
                                          static_cast<const Camera*>(data.pressCamera), local))
    return;
  dragging_ = true;
  pointerStart_ = local;
  contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  RectTransform* vp = viewport();
  RectTransform* c = content();
  if (!dragging_ || !vp || !c) return;
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(*vp, data.position, static_cast<const Camera*>(data.pressCamera),
                                          local))
    return;
  const Vector2 delta = local - pointerStart_;
  // Worked out from the start of the drag, not the previous event, so clamping adds no drift: a
  // pointer that overshot a bound must come back over that distance before the content moves
  // again.
  Vector2 target = contentStart_;
  if (horizontal_) target.x += delta.x;
  if (vertical_) target.y += delta.y;
  c->SetAnchoredPosition(target);
  if (vertical_) SetVerticalNormalizedPosition(std::clamp(verticalNormalizedPosition(), 0.0f, 1.0f));
  if (horizontal_) SetHorizontalNormalizedPosition(std::clamp(horizontalNormalizedPosition(), 0.0f, 1.0f));
}

void ScrollRect::VisitFields(FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("horizontal", horizontal_);
  visit("vertical", vertical_);
}

void ScrollRect::RemapReferences(const CloneMap& map) {
  content_ = map.Remap(content_);
  viewport_ = map.Remap(viewport_);
}

}  // namespace engine
