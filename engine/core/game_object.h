// A scene object: name, tag, layer, active flags, its transform and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class Runtime;

// Owns its components through components_, the transform included, while the scene and the runtime
// are plain pointers. Copying is barred because components and child transforms point back at this
// object.
class GameObject final : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  // The scene that holds the object; none for templates.
  Scene* scene() const { return scene_; }
  Runtime* runtime() const { return runtime_; }

  // Builds the component as T and returns it by its own type. T also fixes the cloner and the
  // kind, so it must be the concrete class wanted in copies, not a base of it.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the pointer is moved away; the component keeps its address when ownership
    // passes to the object.
    T& ref = *component;
    AttachComponent(std::move(component), &CloneAs<T>, KindOf<T>());
    return ref;
  }
  // Attaches a component made as `kind`; the cloner copies it for Instantiate.
  Component& AttachComponent(std::unique_ptr<Component> component,
                             std::unique_ptr<Component> (*cloner)(const Component&),
                             const ComponentKind& kind);

  // Found while they sit on the object, including components removed earlier in this frame.
  template <class T>
  T* GetComponent() const {
    // The first match in list order wins. The transform is put in by the constructor, so it comes
    // before components added later.
    for (const auto& c : components_) {
      if (auto* typed = ComponentAs<T>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  bool HasComponent() const {
    return GetComponent<T>() != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* typed = ComponentAs<T>(c.get())) found.push_back(typed);
    }
    return found;
  }
  // Depth first from this object; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& go) {
      // Returning false on the first hit ends the whole walk, so later branches are not searched.
      if (!found) found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitTree(includeInactive, [&](const GameObject& go) {
      for (T* c : go.GetComponents<T>()) found.push_back(c);
      return true;
    });
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    // The search begins at this object, then climbs to the root. Active flags are not looked at,
    // so a component on an inactive parent is found too.
    for (const Transform* t = transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Visits this object and its descendants depth first until the visitor returns false.
  template <class F>
  bool VisitTree(bool includeInactive, F&& visitor) const {
    // True here means "carry on": the inactive object and its whole subtree are left out, but the
    // walk goes on with its siblings. False would stop the caller's walk as well.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visitor(*this)) return false;
    for (Transform* child : transform_->children()) {
      // A false from any depth is passed up through each level, so one refusal by the visitor ends
      // the walk everywhere. The visitor is handed on as an lvalue because the same one serves
      // each child.
      if (!child->gameObject().VisitTree(includeInactive, visitor)) return false;
    }
    return true;
  }

  bool IsDestroyed() const { return !IsAlive(); }

 private:
  friend class Runtime;
  friend class Transform;
  friend class Scene;

  // The cast is unchecked. It holds because AddComponent stores the cloner together with a
  // component that it has just made as T.
  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& original) {
    // A copy takes over what T's copy constructor copies, while the Object base gives it a new
    // life token, so references to the original do not follow the copy.
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(original));
    } else {
      // A type that cannot be copied is made afresh, so the clone starts from its defaults and not
      // from the original's values.
      return std::make_unique<T>();
    }
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // The stored outcome of this object's own flag and its parents' flags; VisitTree reads it
  // without climbing the tree.
  bool activeInHierarchy_ = true;
  bool sweepQueued_ = false;
  // Points into components_, which owns the transform; the constructor sets it, so it is not null
  // afterwards.
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  // Null while no runtime holds the object. SetActive then works out the flag itself, and
  // AttachComponent tells nobody.
  Runtime* runtime_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
