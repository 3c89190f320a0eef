// Finders over the loaded scenes and the shorthand game code calls on the current runtime.
#include "engine/core/runtime.h"

namespace engine {

// Finds active, live objects by tag, name or path, and gives game code free functions that forward
// to the current runtime. The searches here share ForEachLiveObject, which walks the loaded scenes
// in list order and the kept scene last, so a first match in a loaded scene wins over one in the
// kept scene. The free functions use Runtime::Current() without a null check, so a Runtime must
// exist when they are called.
void Runtime::ForEachLiveObject(const std::function<bool(GameObject&)>& visitor) const {
  auto walkScene = [&](const Scene& scene) {
    for (GameObject* root : scene.rootObjects()) {
      const bool goOn = root->VisitTree(false, [&](const GameObject& go) {
        // An object destroyed this frame stays in its tree until the sweep; returning true passes
        // over it without ending the walk.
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
  // A name without a slash matches at any depth, not just among the roots.
  if (slash == std::string_view::npos) {
    GameObject* found = nullptr;
    ForEachLiveObject([&](GameObject& go) {
      if (go.name() == nameOrPath) found = &go;
      return found == nullptr;
    });
    return found;
  }
  // Only the first slash splits: "Root/A/B" looks for a root named "Root" and hands "A/B" to
  // Transform::Find.
  const std::string_view rootName = nameOrPath.substr(0, slash);
  GameObject* found = nullptr;
  ForEachLiveObject([&](GameObject& go) {
    if (go.transform().parent() || go.name() != rootName) return true;
    Transform* t = go.transform().Find(nameOrPath.substr(slash + 1));
    // The walk has checked only the root, so the object at the end of the path is checked here. If
    // it fails, the search goes on to the next root of the same name.
    if (t && t->gameObject().activeInHierarchy() && t->gameObject().IsAlive()) found = &t->gameObject();
    return found == nullptr;
  });
  return found;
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
  // With no delay the object is marked before this returns but stays in memory, so the calling
  // code can finish its work with it.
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
