// The scene "PetStylist", where the player restyles the pet for coins.
#pragma once

#include "engine/core/runtime.h"

namespace game {

// The make-up kits of the catalogue whose presence in the bag or a room opens the stylist's make-up
// groups (the scene's MakeUpHalloween, MakeUpRainbow and MakeUpSweet).
inline constexpr int kHalloweenMakeUpKit = 36801;
inline constexpr int kRainbowMakeUpKit = 36802;
inline constexpr int kSweetMakeUpKit = 36803;

void RegisterPetStylistScenes(engine::Runtime& runtime);

}  // namespace game
