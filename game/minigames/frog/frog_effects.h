// Small pieces of the frog game's look: effects that go away by themselves, and the fly's way back to
// its parking place when its death or hide clip has played.
#pragma once

#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/component.h"

namespace game::frog {

// Hides its object `seconds` of game time after it was shown; the screen fade fades out meanwhile.
class HideAfter : public engine::Behaviour {
 public:
  float seconds = 0.5f;
  bool fade = false;  // the object's image fades from opaque to clear

  void VisitFields(engine::FieldVisitor& visit) override;
  void OnEnable() override;
  void Update() override;

 private:
  float shownFor_ = 0;
};

// On the fly's death and hide states: at the end of the clip the fly is restarted.
class FlyBackWhenDone : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;
};

}  // namespace game::frog
