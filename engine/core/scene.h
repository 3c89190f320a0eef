// A loaded scene: its objects in creation order and its root objects in hierarchy order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_services.h"

namespace engine {

class GameObject;
class Runtime;
class Transform;

class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Runtime& runtime() const { return runtime_; }

  // Creates an active object in this scene, at the root or under `parent` (local pose kept).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<GameObject*>& rootObjects() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  // What the scene offers its behaviours (see scene_services.h).
  ServiceTable& services() { return services_; }
  const ServiceTable& services() const { return services_; }

 private:
  friend class Runtime;
  friend class Transform;

  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  void AddRoot(GameObject& object);
  void RemoveRoot(GameObject& object);

  Runtime& runtime_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  ServiceTable services_;
};

// Builds a scene's objects and sets the fields that the scene sets on them.
using SceneBuilder = std::function<void(Scene&)>;

enum class LoadSceneMode { kSingle, kAdditive };

// Progress of an asynchronous load: rises to 0.9, then the scene activates on a later frame.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
};

}  // namespace engine
