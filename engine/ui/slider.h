// A slider: press or drag along it to set a value between a minimum and a maximum; events on change
// and on release.
#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Slider : public Selectable {
 public:
  float value() const { return value_; }
  // Clamped (and rounded with whole numbers); sends the change event when it changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  float normalizedValue() const;

  // The fill grows from the left edge to the value; the handle sits at the value.
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  UiEvent<float>& onValueChanged() { return onValueChanged_; }
  // Sent when the pointer that moved the slider is released, with the final value.
  UiEvent<float>& onRelease() { return onRelease_; }

  unsigned PointerEvents() const override {
    return Selectable::PointerEvents() | kBeginDrag | kDrag | kEndDrag;
  }
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& data) override;
  void VisitFields(FieldVisitor& visit) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  float Clean(float value) const;
  void SetFromPointer(const PointerEventData& data);
  void UpdateVisuals();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  bool tracking_ = false;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  UiEvent<float> onValueChanged_;
  UiEvent<float> onRelease_;
};

}  // namespace engine
