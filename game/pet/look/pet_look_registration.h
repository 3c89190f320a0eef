// What the pet look adds to the running game: its component kinds (so the figure templates can name
// them) and the stand-in main room that shows the player's pet. The one place a pet module lists them.
#pragma once

#include "engine/core/runtime.h"

namespace game {

void RegisterPetLookComponents();
// "Room1" until the house scenes are built: the stored save's pet in a room.
void RegisterPetLookScenes(engine::Runtime& runtime);

}  // namespace game
