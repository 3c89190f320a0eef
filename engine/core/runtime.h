// The running engine: loaded scenes, kept objects, clock, tasks, engine systems and the frame loop.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/frame_order.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world_picker.h"
#include "engine/time/frame_clock.h"
#include "engine/time/task_scheduler.h"
#include "engine/time/time_state.h"

namespace engine {

class Runtime;

// A service the frame loop drives (input, physics, animation, drawing); see frame_order.h.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInput() {}
  virtual void OnFixedStep(float /*dt*/) {}
  virtual void OnAfterTasks(float /*dt*/) {}
  virtual void OnLateFrame() {}
  virtual void OnRender() {}
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

class Runtime {
 public:
  explicit Runtime(std::unique_ptr<FrameClock> clock = std::make_unique<ManualClock>());
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime game code talks to (the most recently created one that still lives).
  static Runtime* Current();

  // ---- systems ----
  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systems_.push_back(std::move(system));
    systemsFound_.clear();  // a new system may answer an ask that found none
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    if (!caches::Enabled()) return FindSystem<T>();
    const std::size_t slot = TypeSlot<T>();
    if (slot < systemsFound_.size() && systemsFound_[slot].known)
      return static_cast<T*>(systemsFound_[slot].system);
    T* found = FindSystem<T>();
    if (slot >= systemsFound_.size()) systemsFound_.resize(slot + 1);
    systemsFound_[slot] = {found, true};
    return found;
  }

  // ---- scenes ----
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::string SceneNameAt(int buildIndex) const;
  // Loads happen at the scene-switch phase of this frame; an unknown name is logged and ignored.
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::kSingle);
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::kSingle);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadSceneMode mode = LoadSceneMode::kSingle);
  void UnloadScene(std::string_view name);
  Scene& ActiveScene() const;
  Scene* FindLoadedScene(std::string_view name) const;
  std::vector<Scene*> LoadedScenes() const;
  Scene& KeptScene() const { return *kept_; }
  // Keeps a root object (and its tree) across single loads.
  void DontDestroyOnLoad(GameObject& object);

  // ---- objects ----
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Copies a live object or a template tree; the copy is named "<name>(Clone)" and wakes before this
  // returns. With a parent, the original's local pose is kept unless worldPositionStays.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                          bool worldPositionStays = false);
  GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  // Reads as none at once; leaves its parent and scene at the end of the frame (or after `delay`
  // seconds of game time).
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Component& component, float delay = 0);

  // ---- finders (active objects only; see frame_order.h for the order) ----
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachLiveObject([&](GameObject& go) {
      for (const auto& c : go.components()) {
        if (c->IsRemoved()) continue;
        if (auto* typed = ComponentAs<T>(c.get())) {
          found = typed;
          return false;
        }
      }
      return true;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    ForEachLiveObject([&](GameObject& go) {
      for (const auto& c : go.components()) {
        if (c->IsRemoved()) continue;
        if (auto* typed = ComponentAs<T>(c.get())) found.push_back(typed);
      }
      return true;
    });
    return found;
  }
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // By name, or by a path "Root/Child" from a root object.
  GameObject* Find(std::string_view nameOrPath) const;
  // Visits active, live objects in finder order until the visitor returns false.
  void ForEachLiveObject(const std::function<bool(GameObject&)>& visitor) const;

  // ---- frame ----
  void Step();
  void RunFrames(int frames);
  // Steps frames until the condition holds or `maxFrames` passed; returns whether it held.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames);
  const TimeState& time() const { return time_; }
  TimeState& time() { return time_; }
  TaskScheduler& tasks() { return scheduler_; }
  FrameClock& clock() { return *clock_; }
  // The physics layer fills this so the event system can send pointer events to world objects.
  void SetWorldPicker(const WorldPicker* picker) { worldPicker_ = picker; }
  const WorldPicker* worldPicker() const { return worldPicker_; }
  // Grows whenever an object of a live scene changes parent, so caches of what lies up a tree know
  // when to look again.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // ---- lifecycle plumbing (used by GameObject, Transform and Behaviour) ----
  void OnComponentAdded(Component& component);
  void OnActiveChanged(GameObject& object);
  void OnBehaviourEnabledChanged(Behaviour& behaviour);
  void OnReparented(GameObject& object);

 private:
  struct SceneEntry {
    SceneBuilder builder;
    int buildIndex;
  };
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> async;
    int framesWaited = 0;
  };

  void AdvanceClock();
  void RunFixedSteps();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void CompactUpdateLists();
  void PruneBehaviours(const std::function<bool(Behaviour*)>& gone);
  void AddToUpdateLists(Behaviour& behaviour);
  void SwitchScenes();
  void Sweep();
  void ExecuteLoad(const PendingLoad& load);
  void UnloadNow(Scene& scene);
  void BuildScene(Scene& scene, const SceneBuilder& builder);
  // Wake-ups asked for between the two wait in pendingWake_ and run together at the outermost release.
  void HoldWakes();
  void ReleaseWakes();
  void WakeOrQueue(Behaviour& behaviour);
  void QueueTreeWakes(GameObject& root);
  void WakeBehaviour(Behaviour& behaviour);
  void SleepBehaviour(Behaviour& behaviour);
  void RegisterTree(GameObject& root, Scene& scene);
  void MarkTreeDestroyed(GameObject& root);
  void FinalizeDestroyed(GameObject& root);
  void FinalizeComponent(Component& component);
  void DestroyImmediateTree(GameObject& root);
  void UpdateHierarchyActive(GameObject& object, bool parentActive, bool notify);
  void MoveTreeToScene(GameObject& root, Scene& scene);
  Scene& SceneForNewObjects() const;
  std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map,
                                        std::vector<std::unique_ptr<GameObject>>& made) const;
  template <class T>
  T* FindSystem() const {
    for (const auto& s : systems_) {
      if (auto* typed = dynamic_cast<T*>(s.get())) return typed;
    }
    return nullptr;
  }
  // Walks the systems by index: a system may add another while it runs (services join on first use).
  template <class F>
  void ForEachSystem(F&& visit) {
    for (std::size_t i = 0; i < systems_.size(); ++i) visit(*systems_[i]);
  }

  std::unique_ptr<FrameClock> clock_;
  TimeState time_;
  TaskScheduler scheduler_{time_};
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  struct FoundSystem {
    void* system = nullptr;  // the answer as the asked type
    bool known = false;
  };
  mutable std::vector<FoundSystem> systemsFound_;  // by type slot
  std::unordered_map<std::string, SceneEntry> registry_;
  std::vector<std::string> buildOrder_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> kept_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  int suspendWake_ = 0;
  std::vector<Behaviour*> pendingWake_;
  std::vector<Behaviour*> behaviours_;
  // Behaviours that may override Update, LateUpdate or FixedUpdate; those that don't leave at the sweep.
  std::vector<Behaviour*> updaters_;
  std::vector<Behaviour*> lateUpdaters_;
  std::vector<Behaviour*> fixedUpdaters_;
  bool updateListsDirty_ = false;
  std::vector<Behaviour*> pendingStart_;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> removedComponents_;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<std::string> pendingUnloads_;
  std::uint64_t nextSequence_ = 1;
  std::uint64_t hierarchyVersion_ = 0;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  const WorldPicker* worldPicker_ = nullptr;
  Runtime* previous_ = nullptr;
};

// ---- shorthand for game code, on the current runtime ----
template <class T>
T* FindObjectOfType() {
  return Runtime::Current()->FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  return Runtime::Current()->FindObjectsOfType<T>();
}
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
GameObject* FindObject(std::string_view nameOrPath);
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
void DontDestroyOnLoad(GameObject& object);
GameObject& CreateObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
