// The scene's room number, read by every part that behaves per area.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace game {

class RoomNavigation : public engine::Behaviour {
 public:
  std::int32_t actualRoom = 0;  // set when the scene is built (room number table)

  void AjustaHabitacion(int n) { actualRoom = n; }
};

}  // namespace game
