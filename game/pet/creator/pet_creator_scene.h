// The scene "PetCreator", where a new account makes its first pet.
#pragma once

#include "engine/core/runtime.h"

namespace game {

void RegisterPetCreatorScenes(engine::Runtime& runtime);

}  // namespace game
