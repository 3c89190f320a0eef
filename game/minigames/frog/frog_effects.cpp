/*
 * Both effects work from a per-frame callback: one adds up game time since its object was last
 * enabled and switches the object off when that time is spent, the other restarts the fly once its
 * state's normalized time reaches 1.
 */
#include "game/minigames/frog/frog_effects.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "game/minigames/frog/level_manager.h"

namespace game::frog {

void HideAfter::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("seconds", seconds);
  visit("fade", fade);
}

void HideAfter::OnEnable() {
  // Without this reset a second showing would end at its first update, since the old total has
  // already reached `seconds`.
  shownFor_ = 0;
}

void HideAfter::Update() {
  shownFor_ += engine::Time::deltaTime();
  if (fade)
    if (auto* image = gameObject().GetComponent<engine::Image>()) {
      engine::Color c = image->color();
      c.a = 1 - std::clamp(shownFor_ / seconds, 0.0f, 1.0f);
      image->SetColor(c);
    }
  if (shownFor_ >= seconds) gameObject().SetActive(false);
}

void FlyBackWhenDone::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                    int /*layerIndex*/) {
  if (state.normalizedTime < 1) return;
  if (auto* fly = animator.gameObject().GetComponent<FlyBehaviour>()) fly->Restart();
}

}  // namespace game::frog
