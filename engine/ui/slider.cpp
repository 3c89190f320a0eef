// Slider value from the pointer's place along the slider's own rectangle.
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

// Turns pointer positions into a value and shows that value by moving the anchors of the fill and
// handle. A press starts tracking, drags count only while tracking, and the release ends it and
// sends the final value. New values pass through Clean, and SetValue compares the cleaned result
// with the old one to decide on the change event.
float Slider::Clean(float v) const {
  // The bounds are sorted because std::clamp needs low before high; a range from 10 to 0 thus
  // still works, and 12 becomes 10.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float before = value_;
  SetValueWithoutNotify(v);
  // Compared after cleaning: with whole numbers, a move from 3 to 3.2 rounds back to 3 and sends
  // nothing.
  if (value_ != before) onValueChanged_.Invoke(value_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  SetValue(value_);
}

float Slider::normalizedValue() const {
  // An empty range gives 0 instead of dividing by zero; a reversed one works too, as 7 in 10 to 0
  // gives -3 / -10 = 0.3.
  return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_);
}

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handleRect_ = handle;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect_.Get()) fill->SetAnchors({0, 0}, {t, 1});
  if (RectTransform* handle = handleRect_.Get()) handle->SetAnchors({t, 0}, {t, 1});
}

void Slider::SetFromPointer(const PointerEventData& data) {
  auto* rt = object_->GetComponent<RectTransform>();
  if (!rt) return;
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(*rt, data.position, static_cast<const Camera*>(data.pressCamera),
                                          local))
    return;
  const Rect r = rt->rect();
  if (r.width <= 0) return;
  // The rect is relative to the pivot, so its left edge is subtracted first: width 200, left edge
  // -100 and local x -50 give 50 / 200 = 0.25.
  const float t = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
  SetValue(min_ + t * (max_ - min_));
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsInteractable()) return;
  tracking_ = true;
  SetFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (tracking_ && IsInteractable()) SetFromPointer(data);
}

void Slider::OnPointerUp(const PointerEventData& data) {
  Selectable::OnPointerUp(data);
  // A press that was refused in OnPointerDown sends no release event.
  if (!tracking_) return;
  tracking_ = false;
  onRelease_.Invoke(value_);
}

void Slider::VisitFields(FieldVisitor& visit) {
  Selectable::VisitFields(visit);
  visit("minValue", min_);
  visit("maxValue", max_);
  visit("wholeNumbers", wholeNumbers_);
  // After the range, which it is kept in.
  visit("value", SetField<float>([this](float value) { value_ = Clean(value); }));
}

void Slider::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  fillRect_ = map.Remap(fillRect_);
  handleRect_ = map.Remap(handleRect_);
}

}  // namespace engine
