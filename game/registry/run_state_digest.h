// The run's state as text, so two runs of the same seed, clock and input can be compared byte for byte.
#pragma once

#include <string>

namespace engine {
class Runtime;
}

namespace game {

// Indented JSON: the device clock's local time, the game manager's data fields, the coins, the bag,
// closet and pantry, and the needs, level and balances of the house scene on show (none when no house
// scene is).
std::string RunStateDigest(engine::Runtime& runtime);

}  // namespace game
