// What the title screen resets when it starts: the previous player's state and the run identifier.
#pragma once

#include <functional>
#include <string>

#include "engine/text/random_source.h"

namespace game {

// A new run identifier: 5 to 14 characters of a-z and 0-9, length and characters drawn uniformly.
std::string NewRunIdentifier(engine::text::RandomSource& random);

// Clears the game-wide state the previous player left, in every part of the run state that belongs to
// the player (GameManager::ClearPlayer, the online save text, the coin balance, the inventory lists).
void ClearPreviousPlayer();

}  // namespace game
