// The companion creature a hand accessory brings: one in the whole game, kept 2 right of and 2 above
// the pet.
#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace game {

class CompanionAnimal;

// Makes the creature of `companion` beside `figure` and keeps it in GameManager.companionAnimal, unless
// one lives already; `inventoryFolder` is the accessory's catalogue inventory (where its package is).
void MakeCompanionCreature(engine::GameObject& figure, const CompanionAnimal& companion,
                           const std::string& inventoryFolder);
// The creature made beside `figure` and following it, registered nowhere (another pet's companion);
// none when its template is missing.
engine::GameObject* MakeCompanionBeside(engine::GameObject& figure, const CompanionAnimal& companion,
                                        const std::string& inventoryFolder);

}  // namespace game
