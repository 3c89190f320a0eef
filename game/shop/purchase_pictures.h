// The picture of a bought bag or pantry item that rises from the buy panel and goes: shown by the
// confirmation, it floats up for a moment and hides itself.
#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/time/task.h"

namespace game {

class PurchasedItemPicture : public engine::Behaviour {
 public:
  float seconds = 1.2f;
  float rise = 260;  // reference pixels over the whole way

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Task Rise();
  engine::Vector3 start_;
};

}  // namespace game
