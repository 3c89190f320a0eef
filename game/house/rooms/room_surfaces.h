// The room's markers the capture reads: the wallpaper and floor surfaces with the item number shown,
// and the welcome mat on which a visitor of the house lands.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace game {

class Wallpaper : public engine::Behaviour {
 public:
  std::int32_t ID = 0;
};

class Floor : public engine::Behaviour {
 public:
  std::int32_t ID = 0;
};

class WelcomeMat : public engine::Behaviour {};

}  // namespace game
