// Components attach behaviour and data to scene objects; Behaviour adds the engine's callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component_kind.h"
#include "engine/core/field_table.h"
#include "engine/core/object.h"
#include "engine/core/pointer_event.h"

namespace engine {

class GameObject;
class Runtime;
class Transform;
class CloneMap;
class Collider2D;
struct Collision2D;
class Task;
struct TaskHandle;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;

  // Reads the fields of an object template through the field table; unknown fields are ignored, and a
  // value that does not fit is logged and leaves its field as it was. Override it for a step after.
  virtual void ReadFields(const nlohmann::json& fields);
  // The field table (field_table.h): each class names its own fields, after its base's.
  virtual void VisitFields(FieldVisitor& visit);
  // Points references into a cloned tree at the copies.
  virtual void RemapReferences(const CloneMap& map);
  // Called when the component joins or leaves the live world (not for templates).
  virtual void OnRegister() {}
  virtual void OnUnregister() {}
  // Called when its object was given another parent in a live scene.
  virtual void OnTransformParentChanged() {}

  // Renderers, colliders and other non-behaviours may be switched too.
  bool enabled() const { return enabled_; }
  virtual void SetEnabled(bool value) { enabled_ = value; }

  // True once the component was removed or its object destroyed (it may still sit in its object's list
  // until the end of the frame).
  bool IsRemoved() const { return removed_; }

  // The concrete class it was made as; none for a component made outside an object.
  const ComponentKind* kind() const { return kind_; }

 protected:
  // The runtime of the object's scene; none for templates.
  Runtime* runtime() const;

  // Flags first: the frame loop reads them next to the vtable pointer, in one cache line.
  bool enabled_ = true;

 private:
  friend class GameObject;
  friend class Runtime;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  bool removed_ = false;
  bool registered_ = false;

 protected:
  GameObject* object_ = nullptr;

 private:
  Cloner cloner_ = nullptr;
  const ComponentKind* kind_ = nullptr;
};

// The component as a T, or none; through its kind, without walking the class tree after the first ask.
template <class T>
T* ComponentAs(Component* component) {
  if (!component) return nullptr;
  const ComponentKind* kind = component->kind();
  if (!kind || !caches::Enabled()) return dynamic_cast<T*>(component);
  if constexpr (std::is_final_v<T>) {
    return kind == &KindOf<std::remove_cv_t<T>>() ? static_cast<T*>(component) : nullptr;
  } else {
    if (!kind->Is<T>(*component)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(component);
    } else {
      return dynamic_cast<T*>(component);  // an interface beside Component
    }
  }
}
template <class T>
const T* ComponentAs(const Component* component) {
  return ComponentAs<const T>(const_cast<Component*>(component));
}

// The base of every game script: callbacks in the engine's usual order (see frame_order.h).
class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), executionOrder_(other.executionOrder_) {}
  ~Behaviour() override;

  void SetEnabled(bool value) override;
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Leave these unoverridden when unused: the engine stops calling a default after its first call.
  virtual void Update() { skipUpdate_ = true; }
  virtual void LateUpdate() { skipLateUpdate_ = true; }
  virtual void FixedUpdate() { skipFixedUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Physics reports, delivered after the step, also while the behaviour is switched off.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

  // Pointer events; a behaviour names the kinds it takes in PointerEvents().
  virtual unsigned PointerEvents() const { return 0; }
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  virtual void OnDrop(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}

  // Start order among behaviours started in the same frame: lower first, then creation order.
  int executionOrder() const { return executionOrder_; }
  void SetExecutionOrder(int order) { executionOrder_ = order; }

  // Resumable tasks owned by this behaviour: they run at once up to their first wait.
  TaskHandle StartCoroutine(Task task);
  TaskHandle StartCoroutine(std::string name, Task task);
  void StopCoroutine(const TaskHandle& handle);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  // Delayed and repeating calls on game time; they fire only while this is enabled and active.
  void Invoke(std::function<void()> call, float delay);
  void InvokeRepeating(std::function<void()> call, float firstDelay, float period);
  void CancelInvoke();

 private:
  friend class Runtime;
  friend class GameObject;

  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool onEnableCalled_ = false;  // between OnEnable and OnDisable
  bool skipUpdate_ = false;
  bool skipLateUpdate_ = false;
  bool skipFixedUpdate_ = false;
  int executionOrder_ = 0;
  std::uint64_t sequence_ = 0;
};

}  // namespace engine
