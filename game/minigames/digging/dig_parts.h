// The pieces every dig area's scene carries: the plots, the weekly-set slots, the dirt clods and the
// hint marker's animation-state behaviour.
#pragma once

#include <cstdint>

#include "engine/anim/state_machine_behaviour.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace game {

class Digging;

// One plot; the coin and volcano areas lay out what it holds, the shovel areas only pay into it.
class DiggingPlot : public engine::Behaviour {
 public:
  engine::Ref<Digging> digging;
  bool enabled = true;
  bool esDeCoin = false;
  bool esDeXP = false;
  bool esTesoro = false;
  std::int32_t tesoroID = 0;
  std::int32_t cantidadCoin = 0;
  std::int32_t cantidadXP = 0;

  void Start() override;
  void VisitFields(engine::FieldVisitor& visit) override;
};

// The item a weekly-set slot stands for.
class DiggingPrizeSlot : public engine::Behaviour {
 public:
  std::int32_t itemID = 0;
};

// A dirt clod: each time it is shown it is pushed once and hidden again 0.4 s later.
class TierraExcavacion : public engine::Behaviour {
 public:
  engine::Vector2 fuerza{0, 0};
  float espera = 0.4f;

  void OnEnable() override;
  void VisitFields(engine::FieldVisitor& visit) override;

 private:
  engine::Task HideLater();
};

// On the hint marker's state: the marker hides near the end of its animation and when the state ends.
class DiggingHintBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layerIndex) override;
};

}  // namespace game
