// The frame loop, scene loading and the lifecycle of objects and behaviours (see frame_order.h).
#include "engine/core/runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/core/clone_map.h"

namespace engine {
namespace {

Runtime* current = nullptr;

std::string TypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

}  // namespace

Runtime::Runtime(std::unique_ptr<FrameClock> clock) : clock_(std::move(clock)) {
  previous_ = current;
  current = this;
  Time::Bind(&time_);
  kept_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  loaded_.push_back(std::make_unique<Scene>(*this, "", -1));
  active_ = loaded_.back().get();
}

Runtime::~Runtime() {
  for (auto& scene : loaded_) UnloadNow(*scene);
  UnloadNow(*kept_);
  loaded_.clear();
  kept_.reset();
  systems_.clear();
  if (current == this) {
    current = previous_;
    Time::Bind(previous_ ? &previous_->time_ : nullptr);
  }
}

Runtime* Runtime::Current() {
  return current;
}

template <class F>
void Runtime::SafeCall(Behaviour& b, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " of " + TypeName(typeid(b)) + " on \"" + b.gameObject().name() +
               "\" failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " of " + TypeName(typeid(b)) + " on \"" + b.gameObject().name() +
               "\" failed");
  }
}

// ---- scenes ----

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
  auto it = registry_.find(name);
  if (it != registry_.end()) {
    it->second.builder = std::move(builder);
    return;
  }
  const int index = static_cast<int>(buildOrder_.size());
  buildOrder_.push_back(name);
  registry_.emplace(std::move(name), SceneEntry{std::move(builder), index});
}

bool Runtime::HasScene(std::string_view name) const {
  return registry_.count(std::string(name)) > 0;
}

std::string Runtime::SceneNameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildOrder_.size())) return {};
  return buildOrder_[static_cast<std::size_t>(buildIndex)];
}

void Runtime::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!HasScene(name)) {
    Log::Error("scene \"" + std::string(name) + "\" cannot be loaded: it is not in the scene list");
    return;
  }
  if (mode == LoadSceneMode::kSingle) {
    // The last single load of a frame wins.
    std::erase_if(pendingLoads_,
                  [](const PendingLoad& l) { return l.mode == LoadSceneMode::kSingle && !l.async; });
  } else {
    // The same scene asked for twice in a frame is loaded once.
    std::erase_if(pendingLoads_, [&](const PendingLoad& l) {
      return l.mode == LoadSceneMode::kAdditive && !l.async && l.name == name;
    });
  }
  pendingLoads_.push_back({std::string(name), mode, nullptr, 0});
}

void Runtime::LoadScene(int buildIndex, LoadSceneMode mode) {
  const std::string name = SceneNameAt(buildIndex);
  if (name.empty()) {
    Log::Error("scene number " + std::to_string(buildIndex) +
               " cannot be loaded: it is not in the scene list");
    return;
  }
  LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!HasScene(name)) {
    Log::Error("scene \"" + std::string(name) + "\" cannot be loaded: it is not in the scene list");
    return op;  // never completes, like a load that cannot start
  }
  pendingLoads_.push_back({std::string(name), mode, op, 0});
  return op;
}

void Runtime::UnloadScene(std::string_view name) {
  pendingUnloads_.emplace_back(name);
}

Scene& Runtime::ActiveScene() const {
  return *active_;
}

Scene* Runtime::FindLoadedScene(std::string_view name) const {
  for (const auto& scene : loaded_) {
    if (scene->name() == name) return scene.get();
  }
  return nullptr;
}

std::vector<Scene*> Runtime::LoadedScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& scene : loaded_) scenes.push_back(scene.get());
  return scenes;
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  if (root.scene() != kept_.get()) MoveTreeToScene(root, *kept_);
}

void Runtime::SwitchScenes() {
  for (const auto& name : std::exchange(pendingUnloads_, {})) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s->name() == name; });
    if (it == loaded_.end()) continue;
    UnloadNow(**it);
    const bool wasActive = it->get() == active_;
    loaded_.erase(it);
    if (loaded_.empty()) loaded_.push_back(std::make_unique<Scene>(*this, "", -1));
    if (wasActive) active_ = loaded_.front().get();
  }
  std::vector<PendingLoad> loads = std::exchange(pendingLoads_, {});
  std::vector<PendingLoad> stillLoading;
  // Of the single loads ready this frame only the last is carried out.
  const PendingLoad* lastSingle = nullptr;
  std::vector<const PendingLoad*> ready;
  for (auto& load : loads) {
    if (load.async) {
      if (load.async->progress < 0.9f) {
        load.async->progress = std::min(0.9f, load.async->progress + 0.45f);
        stillLoading.push_back(load);
        continue;
      }
      if (!load.async->allowSceneActivation || load.framesWaited++ < 1) {
        stillLoading.push_back(load);
        continue;
      }
    }
    if (load.mode == LoadSceneMode::kSingle) {
      lastSingle = &load;
    }
    ready.push_back(&load);
  }
  for (const PendingLoad* load : ready) {
    if (load->mode == LoadSceneMode::kSingle && load != lastSingle) {
      if (load->async) {
        load->async->progress = 1;
        load->async->isDone = true;
      }
      continue;
    }
    ExecuteLoad(*load);
  }
  // Loads requested during this phase come on top of those still waiting.
  stillLoading.insert(stillLoading.end(), pendingLoads_.begin(), pendingLoads_.end());
  pendingLoads_ = std::move(stillLoading);
}

void Runtime::ExecuteLoad(const PendingLoad& load) {
  const auto& entry = registry_.at(load.name);
  if (load.mode == LoadSceneMode::kSingle) {
    for (auto& scene : loaded_) UnloadNow(*scene);
    loaded_.clear();
    // Pending loads that were async single loads of the unloaded scenes stay pending on purpose.
  }
  loaded_.push_back(std::make_unique<Scene>(*this, load.name, entry.buildIndex));
  Scene& scene = *loaded_.back();
  if (load.mode == LoadSceneMode::kSingle) active_ = &scene;
  BuildScene(scene, entry.builder);
  if (load.async) {
    load.async->progress = 1;
    load.async->isDone = true;
  }
}

void Runtime::BuildScene(Scene& scene, const SceneBuilder& builder) {
  Scene* outer = building_;
  building_ = &scene;
  HoldWakes();
  try {
    if (builder) builder(scene);
  } catch (const std::exception& e) {
    Log::Error("scene \"" + scene.name() + "\" failed while building: " + e.what());
  }
  building_ = outer;
  ReleaseWakes();
}

void Runtime::UnloadNow(Scene& scene) {
  ForEachSystem([&](EngineSystem& system) { system.OnSceneUnloading(scene); });
  std::vector<GameObject*> roots = scene.rootObjects();
  for (GameObject* root : roots) {
    if (root->IsAlive()) MarkTreeDestroyed(*root);
  }
  for (GameObject* root : roots) FinalizeDestroyed(*root);
  PruneBehaviours([&](Behaviour* b) { return b->gameObject().scene() == &scene; });
  std::erase_if(pendingWake_, [&](Behaviour* b) { return b->gameObject().scene() == &scene; });
  std::erase_if(destroyedObjects_, [&](GameObject* o) { return o->scene() == &scene; });
  std::erase_if(removedComponents_, [&](Component* c) { return c->gameObject().scene() == &scene; });
  scene.roots_.clear();
  scene.objects_.clear();
}

// ---- objects ----

Scene& Runtime::SceneForNewObjects() const {
  return building_ ? *building_ : *active_;
}

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
  Scene& scene =
      parent && parent->gameObject().scene() ? *parent->gameObject().scene() : SceneForNewObjects();
  return scene.CreateObject(std::move(name), parent);
}

std::unique_ptr<GameObject> Runtime::CloneTree(const GameObject& original, CloneMap& map,
                                               std::vector<std::unique_ptr<GameObject>>& made) const {
  auto copy = std::make_unique<GameObject>(original.name());
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  map.Add(&original, copy.get());
  // The transform is the first component of both.
  Transform& t = *copy->transform_;
  const Transform& ot = *original.transform_;
  t.localPosition_ = ot.localPosition_;
  t.localRotation_ = ot.localRotation_;
  t.localScale_ = ot.localScale_;
  map.Add(&ot, &t);
  for (std::size_t i = 1; i < original.components_.size(); ++i) {
    const Component& c = *original.components_[i];
    if (c.IsRemoved() || !c.cloner_) continue;
    auto cloned = c.cloner_(c);
    cloned->object_ = copy.get();
    cloned->cloner_ = c.cloner_;
    cloned->enabled_ = c.enabled_;
    map.Add(&c, cloned.get());
    copy->components_.push_back(std::move(cloned));
  }
  for (Transform* child : ot.children_) {
    if (!child->gameObject().IsAlive()) continue;
    auto childCopy = CloneTree(child->gameObject(), map, made);
    childCopy->transform_->parent_ = &t;
    t.children_.push_back(childCopy->transform_);
    made.push_back(std::move(childCopy));
  }
  return copy;
}

GameObject& Runtime::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  CloneMap map;
  std::vector<std::unique_ptr<GameObject>> descendants;
  auto root = CloneTree(original, map, descendants);
  GameObject& ref = *root;
  ref.name_ = original.name() + "(Clone)";
  for (auto* object : std::vector<GameObject*>{root.get()}) {
    for (auto& c : object->components_) c->RemapReferences(map);
  }
  for (auto& d : descendants) {
    for (auto& c : d->components_) c->RemapReferences(map);
  }
  Scene& scene =
      parent && parent->gameObject().scene() ? *parent->gameObject().scene() : SceneForNewObjects();
  HoldWakes();
  scene.Adopt(std::move(root));
  for (auto& d : descendants) scene.Adopt(std::move(d));
  scene.AddRoot(ref);
  if (parent) {
    if (worldPositionStays) {
      ref.transform().SetParent(parent, true);
    } else {
      scene.RemoveRoot(ref);
      ref.transform_->parent_ = parent;
      parent->children_.push_back(ref.transform_);
    }
  }
  RegisterTree(ref, scene);
  UpdateHierarchyActive(ref, !parent || parent->gameObject().activeInHierarchy(), false);
  QueueTreeWakes(ref);
  ReleaseWakes();
  return ref;
}

GameObject& Runtime::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                 Transform* parent) {
  // The copy wakes with its final pose.
  HoldWakes();
  GameObject& copy = Instantiate(original, parent, false);
  copy.transform().SetPosition(position);
  copy.transform().SetRotation(rotation);
  ReleaseWakes();
  return copy;
}

void Runtime::RegisterTree(GameObject& root, Scene& scene) {
  root.VisitTree(true, [&](const GameObject& cgo) {
    auto& go = const_cast<GameObject&>(cgo);
    go.scene_ = &scene;
    go.runtime_ = this;
    for (auto& c : go.components_) {
      if (c->registered_) continue;
      c->registered_ = true;
      c->OnRegister();
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        b->sequence_ = nextSequence_++;
        behaviours_.push_back(b);
        AddToUpdateLists(*b);
      }
    }
    return true;
  });
}

void Runtime::HoldWakes() {
  ++suspendWake_;
}

// The one place held wake-ups run, in the order frame_order.h gives.
void Runtime::ReleaseWakes() {
  if (--suspendWake_ > 0) return;
  auto toWake = std::exchange(pendingWake_, {});
  std::stable_sort(toWake.begin(), toWake.end(), [](const Behaviour* a, const Behaviour* b) {
    return a->executionOrder() < b->executionOrder();
  });
  for (Behaviour* b : toWake) {
    if (b->IsAlive()) WakeBehaviour(*b);
  }
}

void Runtime::WakeOrQueue(Behaviour& b) {
  if (suspendWake_ > 0) {
    pendingWake_.push_back(&b);
  } else {
    WakeBehaviour(b);
  }
}

void Runtime::QueueTreeWakes(GameObject& root) {
  root.VisitTree(false, [&](const GameObject& go) {
    for (auto& c : go.components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) pendingWake_.push_back(b);
    }
    return true;
  });
}

void Runtime::OnComponentAdded(Component& component) {
  GameObject& go = component.gameObject();
  if (!go.scene_) return;
  component.registered_ = true;
  component.OnRegister();
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b) return;
  b->sequence_ = nextSequence_++;
  behaviours_.push_back(b);
  AddToUpdateLists(*b);
  WakeOrQueue(*b);
}

void Runtime::WakeBehaviour(Behaviour& b) {
  if (!b.IsAlive() || !b.gameObject().activeInHierarchy()) return;
  if (!b.awoken_) {
    b.awoken_ = true;
    SafeCall(b, "Awake", [&] { b.Awake(); });
    if (!b.IsAlive() || !b.gameObject().activeInHierarchy()) return;
  }
  if (b.enabled_ && !b.onEnableCalled_) {
    b.onEnableCalled_ = true;
    SafeCall(b, "OnEnable", [&] { b.OnEnable(); });
    if (!b.started_ && !b.startQueued_) {
      b.startQueued_ = true;
      pendingStart_.push_back(&b);
    }
  }
}

void Runtime::SleepBehaviour(Behaviour& b) {
  if (!b.onEnableCalled_) return;
  b.onEnableCalled_ = false;
  SafeCall(b, "OnDisable", [&] { b.OnDisable(); });
}

void Runtime::OnBehaviourEnabledChanged(Behaviour& b) {
  if (!b.gameObject().scene_ || suspendWake_ > 0) return;
  if (b.enabled_) {
    WakeBehaviour(b);
  } else {
    SleepBehaviour(b);
  }
}

void Runtime::OnActiveChanged(GameObject& object) {
  const Transform* parent = object.transform().parent();
  UpdateHierarchyActive(object, !parent || parent->gameObject().activeInHierarchy(), true);
}

void Runtime::UpdateHierarchyActive(GameObject& object, bool parentActive, bool notify) {
  const bool now = parentActive && object.activeSelf_;
  const bool changed = now != object.activeInHierarchy_;
  object.activeInHierarchy_ = now;
  if (changed && notify && object.IsAlive()) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
      if (!b || b->IsRemoved()) continue;
      if (now) {
        WakeOrQueue(*b);
      } else {
        scheduler_.StopAll(b);  // hiding an object ends its tasks
        SleepBehaviour(*b);
      }
    }
  }
  // A callback above may have changed the tree; walk a copy of the child list.
  std::vector<Transform*> children = object.transform_->children_;
  for (Transform* child : children)
    UpdateHierarchyActive(child->gameObject(), object.activeInHierarchy_, notify);
}

void Runtime::OnReparented(GameObject& object) {
  const Transform* parent = object.transform().parent();
  if (parent && parent->gameObject().scene() && parent->gameObject().scene() != object.scene()) {
    MoveTreeToScene(object, *parent->gameObject().scene());
  }
  UpdateHierarchyActive(object, !parent || parent->gameObject().activeInHierarchy(), true);
}

void Runtime::MoveTreeToScene(GameObject& root, Scene& target) {
  Scene* source = root.scene();
  if (!source || source == &target) return;
  std::vector<GameObject*> tree;
  root.VisitTree(true, [&](const GameObject& go) {
    tree.push_back(const_cast<GameObject*>(&go));
    return true;
  });
  for (GameObject* go : tree) {
    auto owned = source->Release(*go);
    if (owned) target.Adopt(std::move(owned));
  }
  if (!root.transform().parent()) target.AddRoot(root);
}

void Runtime::Destroy(GameObject& object, float delay) {
  if (!object.IsAlive()) return;
  if (!object.scene_) {
    Log::Error("a template object cannot be destroyed");
    return;
  }
  if (delay > 0) {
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
  if (dynamic_cast<Transform*>(&component)) {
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
  if (auto* b = dynamic_cast<Behaviour*>(&component)) scheduler_.StopAll(b);
  removedComponents_.push_back(&component);
}

void Runtime::MarkTreeDestroyed(GameObject& root) {
  root.VisitTree(true, [&](const GameObject& cgo) {
    auto& go = const_cast<GameObject&>(cgo);
    go.MarkDestroyed();
    for (auto& c : go.components_) {
      c->removed_ = true;
      c->MarkDestroyed();
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) scheduler_.StopAll(b);
    }
    return true;
  });
}

void Runtime::FinalizeComponent(Component& component) {
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    SleepBehaviour(*b);
    if (b->awoken_) SafeCall(*b, "OnDestroy", [&] { b->OnDestroy(); });
    scheduler_.StopAll(b);
  }
  if (component.registered_) {
    component.registered_ = false;
    component.OnUnregister();
  }
}

void Runtime::FinalizeDestroyed(GameObject& root) {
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
      if (!root->transform().parent()) scene->RemoveRoot(*root);
      root->transform_->DetachFromParent();
    }
    for (auto* scene : LoadedScenes()) {
      std::erase_if(scene->objects_, [](const auto& o) { return !o->IsAlive(); });
    }
    std::erase_if(kept_->objects_, [](const auto& o) { return !o->IsAlive(); });
  }
}

// ---- finders ----

void Runtime::ForEachLiveObject(const std::function<bool(GameObject&)>& visitor) const {
  auto walkScene = [&](const Scene& scene) {
    for (GameObject* root : scene.rootObjects()) {
      const bool goOn = root->VisitTree(false, [&](const GameObject& go) {
        if (!go.IsAlive()) return true;
        return visitor(const_cast<GameObject&>(go));
      });
      if (!goOn) return false;
    }
    return true;
  };
  for (const auto& scene : loaded_) {
    if (!walkScene(*scene)) return;
  }
  walkScene(*kept_);
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachLiveObject([&](GameObject& go) {
    if (go.CompareTag(tag)) found = &go;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  ForEachLiveObject([&](GameObject& go) {
    if (go.CompareTag(tag)) found.push_back(&go);
    return true;
  });
  return found;
}

GameObject* Runtime::Find(std::string_view nameOrPath) const {
  const auto slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject& go) {
      if (go.name() == nameOrPath) found = &go;
      return found == nullptr;
    });
    return found;
  }
  const std::string_view rootName = nameOrPath.substr(0, slash);
  GameObject* found = nullptr;
  ForEachLiveObject([&](GameObject& go) {
    if (go.transform().parent() || go.name() != rootName) return true;
    Transform* t = go.transform().Find(nameOrPath.substr(slash + 1));
    if (t && t->gameObject().activeInHierarchy() && t->gameObject().IsAlive()) found = &t->gameObject();
    return found == nullptr;
  });
  return found;
}

// ---- frame ----

void Runtime::AdvanceClock() {
  const double raw = std::max(0.0, clock_->NextFrameDelta());
  const double clamped = std::min<double>(raw, time_.maximumDeltaTime);
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(raw);
  time_.unscaledTime += raw;
  time_.deltaTime = static_cast<float>(clamped * time_.timeScale);
  time_.time += time_.deltaTime;
}

void Runtime::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const int maxSteps =
      std::max(1, static_cast<int>(std::ceil(time_.maximumDeltaTime / time_.fixedDeltaTime)));
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0) {
    if (steps++ >= maxSteps) {
      fixedAccumulator_ = 0;  // clamp the catch-up
      break;
    }
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.inFixedStep = true;
    const std::size_t count = fixedUpdaters_.size();
    bool dirty = false;
    for (std::size_t i = 0; i < count; ++i) {
      Behaviour* b = fixedUpdaters_[i];
      if (!b->started_ || !b->onEnableCalled_ || b->IsRemoved()) continue;
      SafeCall(*b, "FixedUpdate", [&] { b->FixedUpdate(); });
      dirty |= b->skipFixedUpdate_;
    }
    updateListsDirty_ |= dirty;
    ForEachSystem([&](EngineSystem& system) { system.OnFixedStep(time_.fixedDeltaTime); });
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = false;
    scheduler_.ResumeAfterFixedStep();
  }
}

void Runtime::RunStarts() {
  auto batch = std::exchange(pendingStart_, {});
  std::stable_sort(batch.begin(), batch.end(), [](const Behaviour* a, const Behaviour* b) {
    return a->executionOrder() < b->executionOrder();
  });
  for (Behaviour* b : batch) {
    b->startQueued_ = false;
    if (b->started_ || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    SafeCall(*b, "Start", [&] { b->Start(); });
  }
}

void Runtime::RunUpdates() {
  // onEnableCalled_ holds exactly while the behaviour is enabled and its object active.
  const std::size_t count = updaters_.size();
  bool dirty = false;
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = updaters_[i];
    if (!b->started_ || !b->onEnableCalled_ || b->IsRemoved()) continue;
    SafeCall(*b, "Update", [&] { b->Update(); });
    dirty |= b->skipUpdate_;
  }
  updateListsDirty_ |= dirty;
}

void Runtime::RunLateUpdates() {
  const std::size_t count = lateUpdaters_.size();
  bool dirty = false;
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* b = lateUpdaters_[i];
    if (!b->started_ || !b->onEnableCalled_ || b->IsRemoved()) continue;
    SafeCall(*b, "LateUpdate", [&] { b->LateUpdate(); });
    dirty |= b->skipLateUpdate_;
  }
  updateListsDirty_ |= dirty;
}

void Runtime::AddToUpdateLists(Behaviour& b) {
  updaters_.push_back(&b);
  lateUpdaters_.push_back(&b);
  fixedUpdaters_.push_back(&b);
}

void Runtime::CompactUpdateLists() {
  if (!updateListsDirty_) return;
  updateListsDirty_ = false;
  std::erase_if(updaters_, [](Behaviour* b) { return b->skipUpdate_; });
  std::erase_if(lateUpdaters_, [](Behaviour* b) { return b->skipLateUpdate_; });
  std::erase_if(fixedUpdaters_, [](Behaviour* b) { return b->skipFixedUpdate_; });
}

void Runtime::PruneBehaviours(const std::function<bool(Behaviour*)>& gone) {
  std::erase_if(behaviours_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
  std::erase_if(fixedUpdaters_, gone);
  std::erase_if(pendingStart_, gone);
}

void Runtime::Step() {
  AdvanceClock();
  ForEachSystem([&](EngineSystem& system) { system.OnInput(); });
  RunFixedSteps();
  RunStarts();
  RunUpdates();
  scheduler_.ResumeDue();
  ForEachSystem([&](EngineSystem& system) { system.OnAfterTasks(time_.deltaTime); });
  RunLateUpdates();
  ForEachSystem([&](EngineSystem& system) { system.OnLateFrame(); });
  SwitchScenes();
  Sweep();
  CompactUpdateLists();
  ForEachSystem([&](EngineSystem& system) { system.OnRender(); });
  scheduler_.ResumeEndOfFrame();
}

void Runtime::RunFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

bool Runtime::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step();
  }
  return condition();
}

// ---- shorthand ----

GameObject* FindWithTag(std::string_view tag) {
  return Runtime::Current()->FindWithTag(tag);
}
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  return Runtime::Current()->FindGameObjectsWithTag(tag);
}
GameObject* FindObject(std::string_view nameOrPath) {
  return Runtime::Current()->Find(nameOrPath);
}
GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  return Runtime::Current()->Instantiate(original, parent, worldPositionStays);
}
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  return Runtime::Current()->Instantiate(original, position, rotation, parent);
}
void Destroy(GameObject& object, float delay) {
  Runtime::Current()->Destroy(object, delay);
}
void Destroy(Component& component, float delay) {
  Runtime::Current()->Destroy(component, delay);
}
void DontDestroyOnLoad(GameObject& object) {
  Runtime::Current()->DontDestroyOnLoad(object);
}
GameObject& CreateObject(std::string name, Transform* parent) {
  return Runtime::Current()->CreateObject(std::move(name), parent);
}

}  // namespace engine
