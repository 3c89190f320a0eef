// The state behaviours of the pet's state machine: the six movement and mood states (idle body,
// walking, digging, greeting, being stroked, sad) and the four care states (sleeping, bathing, eating,
// being washed).
#pragma once

#include <memory>

#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace game {

class ScriptManager;

// Keeps no fields: everything it needs is read from the animator's owner and GameManager at each
// call.
class MovingBodyBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Has no exit hook, so the controller stays enabled after the walk.
class WalkingBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

class PetDiggingBehaviour : public engine::StateMachineBehaviour {
 public:
  // Filled on first entry and reused on later ones while the reference stays valid.
  engine::Ref<ScriptManager> scriptManager;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// The controller and eye following are given back from OnStateUpdate near the end, since there is
// no exit hook.
class PetGreetingBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// The happy eyes come from the driver when the state data names none.
class PetLovedBehaviour : public engine::StateMachineBehaviour {
 public:
  // Optional; shown on entry and replaced by the driver's current face on exit.
  std::shared_ptr<engine::Sprite> OjoFeliz;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Sets only the mouth and has no exit hook, so putting another mouth back is left to other code.
class SadBehaviour : public engine::StateMachineBehaviour {
 public:
  std::shared_ptr<engine::Sprite> bocaTriste;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Entry closes the face and lays the pet down, updates hold it there, and exit rewards, releases
// and raises it.
class SleepingBehaviour : public engine::StateMachineBehaviour {
 public:
  // Fraction of the state's time that must be exceeded for the health reward. It equals the point
  // where OnStateUpdate starts releasing the bed.
  static constexpr float kRewardAfter = 0.9f;
  std::shared_ptr<engine::Sprite> OjoFeliz;
  engine::Ref<ScriptManager> scriptManager;
  // Written on entry and read by each update, so it is valid only within one stay in the state.
  engine::Vector2 posicionDurmiendo;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

 private:
  // Must stay repeatable, because both the update and the exit call it.
  void Release(engine::Animator& animator);
};

class TakingShowerBehaviour : public engine::StateMachineBehaviour {
 public:
  // Later than the release point of 0.9, so freeing the tub does not by itself mean a reward.
  static constexpr float kRewardAfter = 0.95f;
  std::shared_ptr<engine::Sprite> OjoCerrado;
  engine::Ref<ScriptManager> scriptManager;
  // Entry position with the bathing height, written anew on each entry.
  engine::Vector2 posicionBanado;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

 private:
  // Gives back the face, the tub, the bubbles and the controller, whether or not the shower was
  // completed.
  void Release(engine::Animator& animator);
};

// Gives no reward itself; exit only restores the face and clears the current food and its flag.
class EatingBehaviourAnimation : public engine::StateMachineBehaviour {
 public:
  engine::Ref<ScriptManager> scriptManager;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Closes the eyes for the length of the state without holding the pet's position or playing an
// effect.
class WashingBehaviour : public engine::StateMachineBehaviour {
 public:
  std::shared_ptr<engine::Sprite> OjoCerrado;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

// Call this before anything looks these behaviours up by name in the global registry.
void RegisterPetStateBehaviours();

}  // namespace game
