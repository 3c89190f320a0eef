// Keyboard keys the game names, and their names as scripts and button tables write them.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
  kNone,
  kEscape,
  kReturn,
  kBackspace,
  kTab,
  kSpace,
  kUpArrow,
  kDownArrow,
  kLeftArrow,
  kRightArrow,
  kLeftControl,
  kLeftShift,
  kDelete,
  kA,
  kB,
  kC,
  kD,
  kE,
  kF,
  kG,
  kH,
  kI,
  kJ,
  kK,
  kL,
  kM,
  kN,
  kO,
  kP,
  kQ,
  kR,
  kS,
  kT,
  kU,
  kV,
  kW,
  kX,
  kY,
  kZ,
  kAlpha0,
  kAlpha1,
  kAlpha2,
  kAlpha3,
  kAlpha4,
  kAlpha5,
  kAlpha6,
  kAlpha7,
  kAlpha8,
  kAlpha9,
  kCount,
};

// "escape", "return" / "enter", "backspace", "tab", "space", "up", "down", "left", "right",
// "left ctrl", "left shift", "delete", "a".."z", "0".."9" (any case); none for other names.
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace engine
