// The house rooms plugged into the game: their components, managers and share of the save road.
#pragma once

namespace game {

void RegisterHouseRooms();

}  // namespace game
