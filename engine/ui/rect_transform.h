// The rectangle of a UI element inside its parent's: anchors, pivot, anchored position and size delta.
//
// The element's transform holds the resolved local position (pivot relative to the parent's pivot), so
// transform reads and writes keep working; a direct move of the transform shifts the anchored position.
//
// Layout is kept: an element is laid out again only when it or its parent changed size, pivot, anchors
// or parent (or the screen did, for a canvas root); the canvas walks down to the marked parts only.
#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const;
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  // Sets the size along both axes as the usual engines do (size delta minus the anchors' spread).
  void SetSize(Vector2 size);

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  Vector2 size() const;
  // Corners in world space (bottom left, bottom right, top right, top left).
  std::array<Vector3, 4> WorldCorners() const;
  // Writes the resolved local position into the transform, for this element and its children.
  void ApplyLayout();
  // Lays out the parts of this tree marked since their last layout.
  void ApplyMarkedLayout();
  // Marks this element and its children for the next layout.
  void MarkLayoutDirty();
  bool layoutPending() const { return layoutDirty_ || childDirty_; }
  // A point in the transform's local plane inside the rect.
  bool ContainsLocal(Vector2 local) const { return rect().Contains(local); }

  // The canvas this element belongs to (the nearest one up the tree); none outside canvases.
  Canvas* canvas() const;

  void VisitFields(FieldVisitor& visit) override;
  void OnRegister() override;
  void OnUnregister() override;
  void OnTransformParentChanged() override;

 private:
  friend class Canvas;
  RectTransform* ParentRect() const;
  Vector2 ParentSize() const;
  Vector2 ParentPivotOffset() const;
  void Absorb();
  void Sync();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  // The canvas sets the size of its root element directly.
  bool sizeFromCanvas_ = false;
  Vector2 canvasSize_;
  Vector2 written_;
  bool hasWritten_ = false;
  bool explicit_ = false;    // the anchored position was set, not derived from the transform
  bool layoutDirty_ = true;  // this element and its children wait for a layout
  bool childDirty_ = false;  // some element below waits for one
};

// The rect transform of an object, added when it has none.
RectTransform& EnsureRectTransform(GameObject& object);
// A new active object with a rect transform under `parent`.
GameObject& CreateUiObject(std::string name, Transform* parent);

}  // namespace engine
