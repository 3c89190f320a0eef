// What the title screen resets when it starts: the previous player's state and the run identifier.
#pragma once

#include <functional>
#include <string>

#include "engine/text/random_source.h"

namespace game {

// A new run identifier: 5 to 14 characters of a-z and 0-9, length and characters drawn uniformly.
std::string NewRunIdentifier(engine::text::RandomSource& random);

// Clears the game-wide state the previous player left: identity, activity and place flags, the
// held items, the insertion hand-over, the unlocks, the buy queue, the online save text, then runs
// every registered clearer. Keeps dispositivoBaneado, primeraVezJugando, callFriendActivado and the
// rainbow unlocks.
void ClearPreviousPlayer();

// Subsystems whose statics belong to the player (coin balance, friend lists, reported player,
// inventory lists, the notification token flag) register their own clearing here, once per run.
void AddPreviousPlayerClearer(std::string name, std::function<void()> clear);

}  // namespace game
