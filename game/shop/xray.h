// The build-it-yourself piece checks of rooms 34 and 35: is the piece in the saved bag or furniture?
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"

namespace game {

inline constexpr std::int32_t kPiezaRoom34 = 592008;
inline constexpr std::int32_t kPiezaJardin7 = 592007;

class XRay : public engine::Behaviour {
 public:
  // Count the piece in "misItems" and "room1Items" ... "room26Items" of the save loaded at scene start,
  // set or clear the area's flag in the live save record, save when found, and leave "Locked" or
  // "Unlocked" in the status.
  void ChecaRoomBIY();
  void ChecaJardinBIY();

  nlohmann::json savedTree;  // the save loaded at scene start
  std::string estatusRoomBIY;
  std::string estatusJardinBIY;
};

// How often `piece` stands in the saved bag and the saved furniture of rooms 1 to 26.
int CuentaPiezas(const nlohmann::json& savedTree, std::int32_t piece);

}  // namespace game
