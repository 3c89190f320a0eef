// The state machine component: parameters, layers with weights, states with clips, transitions and
// state behaviours, updated on game time after the tasks (see animator_runner.h).
//
// One update, layer by layer from 0: a layer entering its first state calls its enter callbacks; otherwise
// its time moves on, then a pending Play or the first transition whose conditions hold (those from any
// state first) switches the state — exit callbacks of the old state, then enter callbacks of the new — or,
// when nothing switches, the state's update callbacks run. Callbacks run on layers of weight 0 too. Then
// the clips are applied: numbers and colours blend by layer weight (layer 0 always counts in full),
// flags and pictures come from the topmost layer of weight above 0 that animates them.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"

namespace engine {

class Animator final : public Behaviour {
 public:
  Animator() = default;
  Animator(const Animator& other);
  ~Animator() override;

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // A new controller starts from its default states with its default parameters.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;
  // Read back exactly as set (clamped to 0..1); out-of-range layers are logged and read as 0.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Switches to the state at the next update; layer -1 takes the first layer holding that state. The
  // normalised time defaults to the start.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Back to the initial state: default states entered anew, default parameters and weights.
  void Rebind();

  // The instance on the named state of a layer (first layer holding it when -1), of type T.
  template <class T>
  T* GetBehaviour(std::string_view state, int layer = -1) const {
    for (StateMachineBehaviour* b : BehavioursOf(state, layer)) {
      if (auto* typed = dynamic_cast<T*>(b)) return typed;
    }
    return nullptr;
  }

  // Moves the machine on by `dt` seconds of game time.
  void Advance(float dt);

  // {"controller": "<resource path>" | {...controller...}, "speed", "enabled"}
  void VisitFields(FieldVisitor& visit) override;
  void OnRegister() override;
  void OnUnregister() override;
  void OnEnable() override;

 private:
  struct LayerState {
    int state = -1;
    float time = 0;  // seconds of clip time in the state (speed applied)
    bool entered = false;
    int pendingState = -1;
    float pendingTime = 0;
    float weight = 0;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
  };

  void Build();
  void RestartLayers();
  int Parameter(std::string_view name, AnimatorParameterType type) const;
  const AnimatorStateData& StateData(int layer, int state) const;
  AnimatorStateInfo Info(int layer) const;
  float StateSpeed(int layer, int state) const;
  const AnimatorTransition* FindTransition(int layer) const;
  bool Holds(const AnimatorCondition& condition) const;
  void SwitchState(int layer, int state, float normalizedTime);
  enum class Callback { kEnter, kUpdate, kExit };
  // False when the animator went away during a callback.
  bool Call(int layer, Callback callback);
  void ApplyClips();
  std::vector<StateMachineBehaviour*> BehavioursOf(std::string_view state, int layer) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  std::vector<LayerState> layers_;
  float speed_ = 1;
  mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
