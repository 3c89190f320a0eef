// A scroll view: dragging moves its content inside the viewport, kept within the content's bounds.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Behaviour {
 public:
  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible window; the scroll view's own rectangle when unset.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  bool vertical() const { return vertical_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  void SetVertical(bool on) { vertical_ = on; }

  // 0 shows the bottom of the content, 1 its top.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  // 0 shows the left edge, 1 the right edge.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);

  unsigned PointerEvents() const override { return kBeginDrag | kDrag | kEndDrag; }
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData&) override { dragging_ = false; }
  void VisitFields(FieldVisitor& visit) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  // How far the content may move on each axis (content size minus viewport size, never negative).
  Vector2 Travel() const;
  // The content's offset from the position that shows its top left corner.
  Vector2 Offset() const;
  void SetOffset(Vector2 offset);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool dragging_ = false;
  Vector2 contentStart_;
  Vector2 pointerStart_;
};

}  // namespace engine
