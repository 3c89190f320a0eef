// Scene registry, loads and unloads at the scene-switch phase, and building a scene (see frame_order.h).
#include "engine/core/runtime.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

// Load and unload calls only queue requests; SwitchScenes carries them out later, unloads first
// and then the loads that are ready. ExecuteLoad creates the Scene and BuildScene runs its
// registered builder, while UnloadNow tears a scene down. loaded_ owns the scenes and active_
// merely points at one of them, so code that removes a scene from loaded_ must also set active_
// again. Registering a known name swaps its builder but keeps its build index.
void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
  auto it = registry_.find(name);
  if (it != registry_.end()) {
    it->second.builder = std::move(builder);
    return;
  }
  const int index = static_cast<int>(buildOrder_.size());
  // The name is copied here before the next statement moves it away.
  buildOrder_.push_back(name);
  registry_.emplace(std::move(name), SceneEntry{std::move(builder), index});
}

bool Runtime::HasScene(std::string_view name) const {
  return registry_.count(std::string(name)) > 0;
}

// An index out of range gives an empty name, which LoadScene by number reports as an error.
std::string Runtime::SceneNameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildOrder_.size())) return {};
  return buildOrder_[static_cast<std::size_t>(buildIndex)];
}

void Runtime::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!HasScene(name)) {
    Log::Error("scene \"" + std::string(name) + "\" cannot be loaded: it is not in the scene list");
    return;
  }
  // Only earlier synchronous single loads are dropped. Async ones stay, since their callers hold
  // an operation that must still finish, and additive ones stay too.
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
  // The name is not checked here; SwitchScenes skips one that is not loaded.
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

// The whole tree moves, from its topmost object down, so asking for a child also keeps its parents
// and siblings. kept_ is separate from loaded_, so a single load does not clear it.
void Runtime::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  if (root.scene() != kept_.get()) MoveTreeToScene(root, *kept_);
}

void Runtime::SwitchScenes() {
  // The queue is emptied before the loop, so an unload requested while a scene is torn down waits
  // for the next call instead of changing the list being walked.
  for (const auto& name : std::exchange(pendingUnloads_, {})) {
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s->name() == name; });
    if (it == loaded_.end()) continue;
    UnloadNow(**it);
    // Must be read before the erase, which frees the scene that active_ may point at.
    const bool wasActive = it->get() == active_;
    loaded_.erase(it);
    // An unnamed empty scene fills the gap, because active_ is dereferenced without a check and
    // front() needs an element.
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
      // With activation allowed, an async load goes 0, 0.45, 0.9 over two calls, waits out the
      // third and is ready on the fourth.
      if (load.async->progress < 0.9f) {
        load.async->progress = std::min(0.9f, load.async->progress + 0.45f);
        stillLoading.push_back(load);
        continue;
      }
      // While activation is refused, framesWaited is not counted, so the one-call wait starts only
      // once it is allowed.
      if (!load.async->allowSceneActivation || load.framesWaited++ < 1) {
        stillLoading.push_back(load);
        continue;
      }
    }
    if (load.mode == LoadSceneMode::kSingle) {
      lastSingle = &load;
    }
    // Pointers into `loads` stay valid because that vector no longer changes size.
    ready.push_back(&load);
  }
  for (const PendingLoad* load : ready) {
    if (load->mode == LoadSceneMode::kSingle && load != lastSingle) {
      // A superseded async load is marked done although its scene is never built, so code waiting
      // on it can go on.
      if (load->async) {
        load->async->progress = 1;
        load->async->isDone = true;
      }
      continue;
    }
    // Loads run in request order: an additive scene requested before the single load is unloaded
    // again by it, while one requested after it stays.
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
  // After the clear above, active_ points at a freed scene until this line, so nothing in between
  // may use it. Additive loads leave it alone.
  if (load.mode == LoadSceneMode::kSingle) active_ = &scene;
  BuildScene(scene, entry.builder);
  // Set only after the build, and also when the builder threw a standard exception, since
  // BuildScene catches and logs it.
  if (load.async) {
    load.async->progress = 1;
    load.async->isDone = true;
  }
}

void Runtime::BuildScene(Scene& scene, const SceneBuilder& builder) {
  // The previous value is restored at the end, so a build started inside another one returns to
  // the outer scene.
  Scene* outer = building_;
  building_ = &scene;
  HoldWakes();
  try {
    if (builder) builder(scene);
  } catch (const std::exception& e) {
    // Objects made before the exception stay in the scene.
    Log::Error("scene \"" + scene.name() + "\" failed while building: " + e.what());
  }
  // Restored before the wakes are released, so parentless objects created from then on go to the
  // outer or active scene, not to this one.
  building_ = outer;
  ReleaseWakes();
}

// The order matters. Systems are told while the objects are still intact, and every root is marked
// destroyed before the first is finalized. The runtime's lists hold plain pointers and are
// filtered by reading each object's scene, so that must happen before objects_ is cleared and the
// memory goes.
void Runtime::UnloadNow(Scene& scene) {
  ForEachSystem([&](EngineSystem& system) { system.OnSceneUnloading(scene); });
  // A copy, so changes to the scene's root list during teardown cannot disturb the loops.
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

}  // namespace engine
