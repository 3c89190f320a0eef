// The pet's animator controller: ten layers, the triggers the game fires, the walk speed parameter, and
// clips that move the figure's parts so every state looks different.
#pragma once

#include "content/tool/catalogue_source.h"

namespace content {

// The resource path the figure templates name.
inline constexpr const char* kPetAnimatorPath = "Anim/PetAnimator";

Json PetAnimatorController();

}  // namespace content
