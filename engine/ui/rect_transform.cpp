// Anchor arithmetic and the two-way link between the anchored position and the transform.
#include "engine/ui/rect_transform.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}
}  // namespace

Vector2 RectTransform::ParentSize() const {
  const Transform* parent = transform().parent();
  if (!parent) return {};
  const auto* rt = parent->gameObject().GetComponent<RectTransform>();
  return rt ? rt->size() : Vector2{};
}

Vector2 RectTransform::ParentPivotOffset() const {
  const Transform* parent = transform().parent();
  const auto* rt = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!rt) return {};
  return Mul(rt->pivot(), rt->size()) * -1.0f;
}

Vector2 RectTransform::size() const {
  if (sizeFromCanvas_) return canvasSize_;
  return Mul(anchorMax_ - anchorMin_, ParentSize()) + sizeDelta_;
}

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

Vector2 RectTransform::anchoredPosition() const {
  if (!hasWritten_) return anchoredPosition_;
  return anchoredPosition_ + (transform().localPosition().xy() - written_);
}

void RectTransform::Absorb() {
  if (!object_) return;
  const Vector2 local = transform().localPosition().xy();
  if (hasWritten_) {
    anchoredPosition_ += local - written_;
    written_ = local;
  }
}

void RectTransform::Sync() {
  if (!object_ || sizeFromCanvas_) return;
  const Vector2 parentSize = ParentSize();
  const Vector2 parentMin = ParentPivotOffset();
  const Vector2 anchorLow = parentMin + Mul(anchorMin_, parentSize);
  const Vector2 anchorHigh = parentMin + Mul(anchorMax_, parentSize);
  const Vector2 reference = anchorLow + Mul(anchorHigh - anchorLow, pivot_);
  if (!hasWritten_) {
    // Added to an object that was already placed: keep where it stands.
    const Vector2 local = transform().localPosition().xy();
    if (!explicit_ && !(local == Vector2{})) anchoredPosition_ = local - reference;
  }
  const Vector2 target = reference + anchoredPosition_;
  const Vector3 current = transform().localPosition();
  transform().SetLocalPosition({target.x, target.y, current.z});
  written_ = target;
  hasWritten_ = true;
}

void RectTransform::ApplyLayout() {
  Absorb();
  Sync();
  for (Transform* child : transform().children()) {
    if (auto* rt = child->gameObject().GetComponent<RectTransform>()) rt->ApplyLayout();
  }
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Absorb();
  anchorMin_ = v;
  Sync();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Absorb();
  anchorMax_ = v;
  Sync();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Absorb();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
}
void RectTransform::SetPivot(Vector2 v) {
  Absorb();
  pivot_ = v;
  Sync();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Absorb();
  anchoredPosition_ = v;
  explicit_ = true;
  Sync();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
}
void RectTransform::SetSize(Vector2 s) {
  sizeDelta_ = s - Mul(anchorMax_ - anchorMin_, ParentSize());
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
  visit("anchoredPosition", SetField<Vector2>([this](Vector2 position) {
          anchoredPosition_ = position;
          explicit_ = true;
        }));
}

RectTransform& EnsureRectTransform(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

GameObject& CreateUiObject(std::string name, Transform* parent) {
  Runtime* rt = Runtime::Current();
  GameObject& object = rt->CreateObject(std::move(name), parent);
  EnsureRectTransform(object).ApplyLayout();
  return object;
}

}  // namespace engine
