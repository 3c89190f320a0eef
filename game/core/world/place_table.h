// Which place flag a scene stands for when the player arrives in it. House rooms and gardens are not
// listed: a house scene sets indoor or garden itself when it restores its room.
#pragma once

#include <string_view>

namespace game {

struct GameManager;
using PlaceSetter = void (GameManager::*)();

// The setter of the scene's place, or none for a scene that keeps the flags as they are.
PlaceSetter PlaceOfScene(std::string_view scene);

}  // namespace game
