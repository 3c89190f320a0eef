// The pet's needs on screen: the three need bars with their symbols, the hunger bubble, the rising need
// icons and the particles of a dirty, sleeping or bathing pet.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

// "UI/NeedBarBack", "UI/NeedBarFill", "UI/NeedLove", "UI/NeedFood", "UI/NeedClean", "UI/StatusTag",
// "UI/HungerBubble", "UI/HungerFood1" to "UI/HungerFood7"; the living pet's particles "Effects/Fly",
// "Effects/SleepZ", "Effects/Bubble".
std::vector<PictureJob> CarePictures();

}  // namespace content::art
