// Updates every enabled animator after the tasks and before LateUpdate, on game time.
#pragma once

#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class Animator;

class AnimatorRunner final : public EngineSystem {
 public:
  static AnimatorRunner& Install(Runtime& runtime);
  void Add(Animator& animator);
  void Remove(Animator& animator);
  // A time scale of 0 holds every machine.
  void OnAfterTasks(float dt) override;

 private:
  std::vector<Animator*> animators_;
};

}  // namespace engine
