/*
 * Behaviour of the objects in a dig scene. A plot looks up the scene's Digging when it starts, a
 * clod restarts its push and its timer whenever it is activated, and the hint marker is switched
 * off by its animation state.
 */
#include "game/minigames/digging/dig_parts.h"

#include "engine/anim/animator.h"
#include "engine/core/field_table.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/minigames/digging/digging.h"

namespace game {

void DiggingPlot::Start() {
  digging = runtime()->FindObjectOfType<Digging>();
}

void DiggingPlot::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("enabled", enabled);
}

void TierraExcavacion::OnEnable() {
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
    // The clod is reused, so speed left over from the last showing is cleared; otherwise the
    // pushes would add up.
    body->SetVelocity({0, 0});
    body->AddForce(fuerza);
  }
  StartCoroutine(HideLater());
}

engine::Task TierraExcavacion::HideLater() {
  // The wait runs as a coroutine, so the clod flies on while the hiding is pending.
  co_await engine::WaitForSeconds(espera);
  gameObject().SetActive(false);
}

void TierraExcavacion::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("fuerza", fuerza);
}

void DiggingHintBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                         int /*layerIndex*/) {
  // normalizedTime counts in animation lengths, so 0.95 hides the marker just before its first run
  // is over.
  if (state.normalizedTime > 0.95f) animator.gameObject().SetActive(false);
}

void DiggingHintBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/,
                                       int /*layerIndex*/) {
  animator.gameObject().SetActive(false);
}

}  // namespace game
