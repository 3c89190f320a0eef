// Tags the game looks objects up by, and the engine layers its scene objects lie on.
#pragma once

#include <string_view>

namespace game {

// Every item placed in a room carries it: the room capture saves exactly these.
inline constexpr std::string_view kRoomItemTag = "ObjetoDeJuego";

// The layers that taps and drags tell the house's objects apart by.
namespace layers {
inline constexpr int kDefault = 0;    // room items of no special layer: plain furniture, custom items
inline constexpr int kGlobeItem = 8;  // an item shown inside a snow globe
inline constexpr int kHeld = 9;       // held inside another object: food in the pet's mouth, a fish in a tank
inline constexpr int kPetFigure = 10;  // the pet's own body
inline constexpr int kLooseFood = 11;  // food lying in the room
inline constexpr int kPlaceable = 14;  // placeable room items the pet uses: furniture, toys, doors

constexpr unsigned Mask(int layer) {
  return 1u << layer;
}
}  // namespace layers

}  // namespace game
