// Tags the game looks objects up by.
#pragma once

#include <string_view>

namespace game {

// Every item placed in a room carries it: the room capture saves exactly these.
inline constexpr std::string_view kRoomItemTag = "ObjetoDeJuego";
// The player's own pet figure.
inline constexpr std::string_view kPetTag = "Mascota";

}  // namespace game
