// Scene ownership of objects and the root order.
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

// Owns its objects in one flat list, children as well as roots; roots_ and the links between
// transforms are plain pointers. CreateObject makes an object and links it in one go, while Adopt
// and Release pass ownership between scenes. Release also drops the root entry but Adopt adds
// none, so a caller that adopts a parentless object must call AddRoot itself.
Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : runtime_(runtime), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  roots_.clear();
  // Children first would be ideal, but GameObject unlinks on destruction in any order.
  objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *object;
  ref.scene_ = this;
  ref.runtime_ = &runtime_;
  objects_.push_back(std::move(object));
  if (parent) {
    ref.transform_->parent_ = parent;
    parent->children_.push_back(ref.transform_);
    // A new object is active itself, so its state in the hierarchy is simply the parent's.
    ref.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    if (parent->gameObject().scene() && parent->gameObject().scene() != this) {
      runtime_.OnReparented(ref);
    }
  } else {
    roots_.push_back(&ref);
  }
  return ref;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->runtime_ = &runtime_;
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
  if (it == objects_.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the object. An object this scene
  // does not own gives null above.
  auto owned = std::move(*it);
  objects_.erase(it);
  RemoveRoot(object);
  return owned;
}

void Scene::AddRoot(GameObject& object) {
  // The check keeps an object from being listed twice when it is added again.
  if (std::find(roots_.begin(), roots_.end(), &object) == roots_.end()) roots_.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), &object), roots_.end());
}

}  // namespace engine
