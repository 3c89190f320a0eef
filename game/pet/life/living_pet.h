// Brings a scene's pet figure to life: its body on the room's floor, the animation driver, the
// controller, the shadow and its effects; and the floor and the room limits of a stand-in room.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace game {

class InteractuablePetController;

// The figure tagged "Mascota" gets its body, driver, controller and shadow, the driver its flies, sleep Zs
// and bath bubbles, and the controller the coin of a picked-up dropping.
InteractuablePetController& MakePetLiving(engine::GameObject& figure);

// The house start-up's fresh entry: when GameManager.nuevoIngreso is set, it is cleared and the pet
// greets the player (the greeting arms the pet's taps).
void StartFreshEntryGreeting(engine::GameObject& figure);

// A floor whose top middle is `floorMiddle` and two "LimiteRoom" walls `halfWidth` to either side.
void MakeRoomBounds(engine::Scene& scene, engine::Vector2 floorMiddle, float halfWidth);

}  // namespace game
