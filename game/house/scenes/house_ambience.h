// Tells the sound manager which place a house scene is, so it plays that place's ambience.
#pragma once

#include "engine/core/component.h"

namespace game {

class HouseAmbience : public engine::Behaviour {
 public:
  bool garden = false;
  void Start() override;
};

}  // namespace game
