// The pet's needs on screen: the three need bars with their symbols, the hunger bubble and the rising
// need icons.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

// "UI/NeedBarBack", "UI/NeedBarFill", "UI/NeedLove", "UI/NeedFood", "UI/NeedClean", "UI/StatusTag",
// "UI/HungerBubble", "UI/HungerFood1" to "UI/HungerFood7".
std::vector<PictureJob> CarePictures();

}  // namespace content::art
