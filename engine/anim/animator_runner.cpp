// The animators' frame step.
#include "engine/anim/animator_runner.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace engine {

AnimatorRunner& AnimatorRunner::Install(Runtime& runtime) {
  if (auto* existing = runtime.GetSystem<AnimatorRunner>()) return *existing;
  return runtime.AddSystem<AnimatorRunner>();
}

void AnimatorRunner::Add(Animator& animator) {
  animators_.push_back(&animator);
}

void AnimatorRunner::Remove(Animator& animator) {
  std::erase(animators_, &animator);
}

void AnimatorRunner::OnAfterTasks(float dt) {
  if (dt <= 0) return;
  // Callbacks may add animators (they run from the next frame) or destroy them (skipped at once).
  std::vector<Ref<Animator>> batch(animators_.begin(), animators_.end());
  for (const Ref<Animator>& ref : batch) {
    Animator* a = ref.Get();
    if (a && !a->IsRemoved() && a->isActiveAndEnabled()) a->Advance(dt);
  }
}

}  // namespace engine
