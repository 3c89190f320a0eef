// Scene objects: creation with a transform, component attachment and activation.
#include "engine/core/game_object.h"

#include "engine/core/runtime.h"

namespace engine {

// The transform is wired by hand with the same three links that AttachComponent sets, and becomes
// the first component. transform_ is taken before the move and stays valid because the component
// itself does not move.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->object_ = this;
  transform->cloner_ = &CloneAs<Transform>;
  transform->kind_ = &KindOf<Transform>();
  components_.push_back(std::move(transform));
}

// The tokens go dead first, so weak references read as none during the unlinking. The transform
// can still be used here, since components_ is destroyed only after this body.
GameObject::~GameObject() {
  MarkDestroyed();
  for (auto& c : components_) c->MarkDestroyed();
  // Children are owned by the scene or template; only unlink them here.
  for (Transform* child : transform_->children_) child->parent_ = nullptr;
  transform_->DetachFromParent();
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component,
                                       std::unique_ptr<Component> (*cloner)(const Component&),
                                       const ComponentKind& kind) {
  component->object_ = this;
  component->cloner_ = cloner;
  component->kind_ = &kind;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // The links are set before this call, so the runtime gets a component that knows its object. An
  // object without a runtime sends no notice.
  if (runtime_) runtime_->OnComponentAdded(ref);
  return ref;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (runtime_) {
    runtime_->OnActiveChanged(*this);
  } else {
    // With no runtime the flag is worked out here: switched on under an inactive parent, the
    // object has activeSelf_ true but activeInHierarchy_ false.
    const Transform* parent = transform_->parent();
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
  }
}

}  // namespace engine
