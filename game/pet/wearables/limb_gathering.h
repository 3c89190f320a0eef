// A worn garment picked up off the pet takes back the sleeves, trouser legs or shoes that its limb pieces
// had moved onto the pet's limbs, in the poses they have on the garment.
#pragma once

#include <string_view>

#include "engine/core/game_object.h"

namespace game {

// `itemType` is the garment's kind, `id` its item number (the catalogue template gives the poses).
// Nothing happens while the garment still holds its pieces or the pet wears none.
void GatherLimbPieces(engine::GameObject& garment, std::string_view itemType, int id);

}  // namespace game
