// Destroy and the end-of-frame sweep: OnDisable and OnDestroy, then objects leave their scenes.
#include "engine/core/runtime.h"

#include "engine/base/log.h"
#include "engine/core/behaviour_call.h"

namespace engine {

// Destruction has two stages. Destroy marks a component or a whole object tree at once and queues
// it; Sweep later makes the OnDisable and OnDestroy calls through the Finalize methods, clears the
// behaviour lists and only then erases the owning entries. A delayed Destroy waits as a scheduler
// timer and then comes back through the same method without a delay.
void Runtime::Destroy(GameObject& object, float delay) {
  if (!object.IsAlive()) return;
  if (!object.scene_) {
    Log::Error("a template object cannot be destroyed");
    return;
  }
  if (delay > 0) {
    // The timer holds a Ref rather than a pointer, because the object may be destroyed before the
    // delay has passed.
    Ref<GameObject> ref(object);
    scheduler_.AddTimer(
        nullptr, nullptr, nullptr,
        [this, ref] {
          if (GameObject* go = ref.Get()) Destroy(*go);
        },
        delay);
    return;
  }
  MarkTreeDestroyed(object);
  destroyedObjects_.push_back(&object);
}

void Runtime::Destroy(Component& component, float delay) {
  if (component.IsRemoved()) return;
  if (ComponentAs<Transform>(&component)) {
    Log::Error("a transform cannot be removed from its object");
    return;
  }
  if (delay > 0) {
    Ref<Component> ref(component);
    scheduler_.AddTimer(
        nullptr, nullptr, nullptr,
        [this, ref] {
          if (Component* c = ref.Get()) Destroy(*c);
        },
        delay);
    return;
  }
  component.removed_ = true;
  component.MarkDestroyed();
  // Tasks stop now rather than at the sweep, so none resumes on a component that already reads as
  // destroyed.
  if (auto* b = ComponentAs<Behaviour>(&component)) scheduler_.StopAll(b);
  removedComponents_.push_back(&component);
}

void Runtime::MarkTreeDestroyed(GameObject& root) {
  // Inactive children are marked too. Only the root is queued; FinalizeDestroyed walks the tree
  // again to reach the rest.
  root.VisitTree(true, [&](const GameObject& cgo) {
    auto& go = const_cast<GameObject&>(cgo);
    go.MarkDestroyed();
    for (auto& c : go.components_) {
      c->removed_ = true;
      c->MarkDestroyed();
      if (auto* b = ComponentAs<Behaviour>(c.get())) scheduler_.StopAll(b);
    }
    return true;
  });
}

void Runtime::FinalizeComponent(Component& component) {
  if (auto* b = ComponentAs<Behaviour>(&component)) {
    SleepBehaviour(*b);
    if (b->awoken_) CallSafely(*b, "OnDestroy", [&] { b->OnDestroy(); });
    // OnDisable or OnDestroy may have started new tasks since the component was marked.
    scheduler_.StopAll(b);
  }
  if (component.registered_) {
    component.registered_ = false;
    component.OnUnregister();
  }
}

void Runtime::FinalizeDestroyed(GameObject& root) {
  // The tree is listed first because the callbacks may change the hierarchy during the walk.
  std::vector<GameObject*> tree;
  root.VisitTree(true, [&](const GameObject& go) {
    tree.push_back(const_cast<GameObject*>(&go));
    return true;
  });
  for (GameObject* go : tree) {
    for (std::size_t i = 0; i < go->components_.size(); ++i) FinalizeComponent(*go->components_[i]);
  }
}

void Runtime::Sweep() {
  // OnDestroy may destroy more; repeat until nothing is left for this frame.
  for (int round = 0; round < 8 && (!destroyedObjects_.empty() || !removedComponents_.empty()); ++round) {
    // A Destroy made from a callback lands in the emptied list and is handled in the next round;
    // what is left after eight rounds waits for the next Sweep.
    auto components = std::exchange(removedComponents_, {});
    for (Component* c : components) {
      GameObject& go = c->gameObject();
      FinalizeComponent(*c);
      PruneBehaviours([&](Behaviour* b) { return b == c; });
      std::erase_if(go.components_, [&](const auto& owned) { return owned.get() == c; });
    }
    auto objects = std::exchange(destroyedObjects_, {});
    for (GameObject* root : objects) FinalizeDestroyed(*root);
    if (!objects.empty()) PruneBehaviours([](Behaviour* b) { return !b->gameObject().IsAlive(); });
    for (GameObject* root : objects) {
      Scene* scene = root->scene();
      // The parent must be read before the detach below, after which a child would look like a
      // root.
      if (!root->transform().parent()) scene->RemoveRoot(*root);
      root->transform_->DetachFromParent();
    }
    for (auto* scene : LoadedScenes()) {
      std::erase_if(scene->objects_, [](const auto& o) { return !o->IsAlive(); });
    }
    std::erase_if(kept_->objects_, [](const auto& o) { return !o->IsAlive(); });
  }
}

}  // namespace engine
