// Key names, case-insensitive.
#include "engine/input/key_code.h"

#include <cctype>
#include <string>

namespace engine {

// Turns a key name into a KeyCode by lowercasing it, then trying a single letter, a single digit
// and last a table of longer names; a name that matches none of them, the empty one included,
// gives nullopt.
std::optional<KeyCode> KeyFromName(std::string_view name) {
  std::string lower;
  for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // Relies on kA to kZ standing in alphabetical order without gaps: "C" becomes 'c', offset 2 from
  // 'a', which gives kC.
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::kA) + (lower[0] - 'a'));
  if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::kAlpha0) + (lower[0] - '0'));
  struct Named {
    std::string_view name;
    KeyCode key;
  };
  static constexpr Named kNames[] = {
      {"escape", KeyCode::kEscape},
      {"return", KeyCode::kReturn},
      {"enter", KeyCode::kReturn},
      {"backspace", KeyCode::kBackspace},
      {"tab", KeyCode::kTab},
      {"space", KeyCode::kSpace},
      {"up", KeyCode::kUpArrow},
      {"down", KeyCode::kDownArrow},
      {"left", KeyCode::kLeftArrow},
      {"right", KeyCode::kRightArrow},
      {"left ctrl", KeyCode::kLeftControl},
      {"left shift", KeyCode::kLeftShift},
      {"delete", KeyCode::kDelete},
  };
  for (const Named& n : kNames)
    if (n.name == lower) return n.key;
  return std::nullopt;
}

}  // namespace engine
