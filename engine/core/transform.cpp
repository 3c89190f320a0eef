// Transform maths and the ordered child lists.
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

// Only local values and links are stored; world values are worked out by walking up the parents on
// each call, so there is no cache to refresh, and the world setters convert back through the
// parent. Links must agree on both sides: a transform with a parent stands in that parent's
// children_, and a parentless one in its scene's root list. SetParent maintains both.
Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotation, then offset: (1,0,0) with scale 2, a quarter turn from x to y and
  // position (5,0,0) becomes (2,0,0), (0,2,0) and finally (5,2,0).
  const Vector3 scaled = Vector3::Scale(local, localScale_);
  const Vector3 inParent = localRotation_ * scaled + localPosition_;
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse, outermost parent first: (5,2,0) from that example gives
  // (0,2,0), (2,0,0) and (1,0,0).
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
  // An axis scaled to zero cannot be inverted and gives 0 rather than infinity or NaN.
  auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
          safeDiv(unrotated.z, localScale_.z)};
}

void Transform::SetPosition(Vector3 value) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(value) : value;
}

void Transform::SetRotation(Quaternion value) {
  localRotation_ = parent_ ? parent_->rotation().Inverse() * value : value;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// A transform counts as a child of itself, which also stops SetParent from making it its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

// Leaves the scene's root list alone; SetParent updates that.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // no cycles
  // World values depend on parent_, so they are read before the links change.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  Scene* oldScene = gameObject().scene();
  // Tests the old parent, so it has to come before parent_ is replaced.
  if (!parent_ && oldScene) oldScene->RemoveRoot(gameObject());
  DetachFromParent();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // Per axis, a world scale of 6 under a parent scale of 3 becomes a local 2; a zero parent
    // scale gives 0.
    const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::One();
    auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                   safeDiv(worldScale.z, parentScale.z)};
  }
  if (!newParent && oldScene) oldScene->AddRoot(gameObject());
  // Called last, when links, pose and root list are all up to date.
  if (oldScene) oldScene->runtime().OnReparented(gameObject());
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child with the name is taken without going back: if two children are called A,
    // "A/B" searches only the first.
    for (Transform* child : current->children_) {
      if (child->gameObject().name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // An empty path never leaves this transform and so gives null.
  return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    if (Scene* scene = gameObject().scene()) {
      const auto& roots = scene->rootObjects();
      auto it = std::find(roots.begin(), roots.end(), &gameObject());
      return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    return 0;
  }
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  // Roots are ordered by the scene, so this does nothing for them.
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the removal: moving A to 2 in A, B, C leaves B, C and then gives B, C, A.
  // SetAsLastSibling passes 3 here, which becomes 2.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
