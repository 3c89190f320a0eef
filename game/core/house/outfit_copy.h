// The captured outfit into the save record (RopaAGuardar): the ten worn items, the pet position and the
// three custom texts, in this one place.
#pragma once

#include "game/core/house/room_saving_holder.h"
#include "game/core/state/save_data.h"

namespace game {

void RopaAGuardar(const CapturedOutfit& captured, SAVEDATA& progreso);

}  // namespace game
