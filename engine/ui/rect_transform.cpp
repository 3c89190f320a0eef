// Anchor arithmetic and the two-way link between the anchored position and the transform.
#include "engine/ui/rect_transform.h"

#include <nlohmann/json.hpp>

#include "engine/core/component_kind.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}
}  // namespace

// Looks only at the direct parent; when that has no RectTransform, the callers below work with a
// size and offset of zero.
RectTransform* RectTransform::ParentRect() const {
  const Transform* parent = object_ ? transform().parent() : nullptr;
  return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
  const RectTransform* rt = ParentRect();
  return rt ? rt->size() : Vector2{};
}

// The parent's lower-left corner measured from its pivot: size 200 by 100 with a centred pivot
// gives (-100, -50).
Vector2 RectTransform::ParentPivotOffset() const {
  const RectTransform* rt = ParentRect();
  if (!rt) return {};
  return Mul(rt->pivot(), rt->size()) * -1.0f;
}

Vector2 RectTransform::size() const {
  if (sizeFromCanvas_) return canvasSize_;
  // Anchors on one point: the size is its own, whatever the parent's.
  if (anchorMax_ == anchorMin_ && caches::Enabled()) return sizeDelta_;
  // Anchors 0 and 1 under a parent 200 wide with a size delta of -20 give a width of 180.
  return Mul(anchorMax_ - anchorMin_, ParentSize()) + sizeDelta_;
}

// The pivot is the local origin, so a width of 100 with pivot 0.5 runs from -50 to 50.
Rect RectTransform::rect() const {
  const Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x + r.width, r.y, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x, r.y + r.height, 0})};
}

// Adds any move made directly on the transform since the last Sync: stored 10, written 30 and now
// at 35 reads as 15.
Vector2 RectTransform::anchoredPosition() const {
  if (!hasWritten_) return anchoredPosition_;
  return anchoredPosition_ + (transform().localPosition().xy() - written_);
}

// Takes such a move into the stored position. It must come before Sync, which would otherwise
// overwrite the move; a second call adds nothing because written_ has caught up.
void RectTransform::Absorb() {
  if (!object_) return;
  const Vector2 local = transform().localPosition().xy();
  if (hasWritten_) {
    anchoredPosition_ += local - written_;
    written_ = local;
  }
}

void RectTransform::Sync() {
  // An element sized by its canvas is not placed from anchors.
  if (!object_ || sizeFromCanvas_) return;
  const Vector2 parentSize = ParentSize();
  const Vector2 parentMin = ParentPivotOffset();
  const Vector2 anchorLow = parentMin + Mul(anchorMin_, parentSize);
  const Vector2 anchorHigh = parentMin + Mul(anchorMax_, parentSize);
  // The point between the anchors that the position is measured from, chosen by the element's own
  // pivot. Under a parent 200 wide with a centred pivot, both anchors at 1 give 100, so an
  // anchored x of -10 lands at 90.
  const Vector2 reference = anchorLow + Mul(anchorHigh - anchorLow, pivot_);
  if (!hasWritten_) {
    // Added to an object that was already placed: keep where it stands.
    const Vector2 local = transform().localPosition().xy();
    // Applies only to the first Sync, and a position that was set or loaded wins over the place
    // found.
    if (!explicit_ && !(local == Vector2{})) anchoredPosition_ = local - reference;
  }
  const Vector2 target = reference + anchoredPosition_;
  const Vector3 current = transform().localPosition();
  transform().SetLocalPosition({target.x, target.y, current.z});
  written_ = target;
  hasWritten_ = true;
}

// Goes from parent to child because a child's size and place come from its parent's size. Children
// without a RectTransform are passed over with all that is below them.
void RectTransform::ApplyLayout() {
  Absorb();
  Sync();
  layoutDirty_ = childDirty_ = false;
  for (Transform* child : transform().children()) {
    if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->ApplyLayout();
  }
}

// A marked element has its whole subtree laid out; one that only leads to marked elements is
// walked through without being placed again.
void RectTransform::ApplyMarkedLayout() {
  if (layoutDirty_) return ApplyLayout();
  if (!childDirty_) return;
  childDirty_ = false;
  for (Transform* child : transform().children()) {
    if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->ApplyMarkedLayout();
  }
}

void RectTransform::MarkLayoutDirty() {
  layoutDirty_ = true;
  // Every element above a marked one is marked as leading to it, so the walk finds it.
  for (RectTransform* up = ParentRect(); up && !up->childDirty_ && !up->layoutDirty_; up = up->ParentRect())
    up->childDirty_ = true;
}

void RectTransform::OnRegister() {
  MarkLayoutDirty();
}

void RectTransform::OnUnregister() {
  if (!object_) return;
  for (Transform* child : transform().children()) {
    if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->layoutDirty_ = true;
  }
}

void RectTransform::OnTransformParentChanged() {
  MarkLayoutDirty();
}

// Pending moves are absorbed under the old anchors, then Sync places the element by the new ones
// at once, keeping its anchored position. The mark has the children follow at the next layout
// walk. The other anchor and pivot setters use the same order.
void RectTransform::SetAnchorMin(Vector2 v) {
  Absorb();
  anchorMin_ = v;
  Sync();
  MarkLayoutDirty();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Absorb();
  anchorMax_ = v;
  Sync();
  MarkLayoutDirty();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Absorb();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
  MarkLayoutDirty();
}
void RectTransform::SetPivot(Vector2 v) {
  Absorb();
  pivot_ = v;
  Sync();
  MarkLayoutDirty();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Absorb();
  anchoredPosition_ = v;
  // Set before Sync, so a first Sync does not replace this position with the one found on the
  // transform. No mark is needed, since the children's layout depends on size and pivot, not on
  // position.
  explicit_ = true;
  Sync();
}
// The element's own place does not depend on its size, so there is no Sync here; the mark brings
// its children up to date.
void RectTransform::SetSizeDelta(Vector2 v) {
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  MarkLayoutDirty();
}
// The reverse of size(): to be 150 wide with anchors 0 and 1 under a parent of 200, the delta
// becomes -50.
void RectTransform::SetSize(Vector2 s) {
  SetSizeDelta(s - Mul(anchorMax_ - anchorMin_, ParentSize()));
}

Canvas* RectTransform::canvas() const {
  return object_ ? object_->GetComponentInParent<Canvas>() : nullptr;
}

void RectTransform::VisitFields(FieldVisitor& visit) {
  Component::VisitFields(visit);
  visit("anchorMin", anchorMin_);
  visit("anchorMax", anchorMax_);
  visit("pivot", pivot_);
  visit("sizeDelta", sizeDelta_);
  // Goes through a setter to note that the position was given, even when it is zero.
  visit("anchoredPosition", SetField<Vector2>([this](Vector2 position) {
          anchoredPosition_ = position;
          explicit_ = true;
        }));
}

RectTransform& EnsureRectTransform(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

// Needs a current runtime. The layout is applied before returning, so the object is already placed
// under its parent.
GameObject& CreateUiObject(std::string name, Transform* parent) {
  Runtime* rt = Runtime::Current();
  GameObject& object = rt->CreateObject(std::move(name), parent);
  EnsureRectTransform(object).ApplyLayout();
  return object;
}

}  // namespace engine
