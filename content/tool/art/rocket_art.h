// The rocket runner's pictures: the ship, its wreck and bubble, the rocks, the enemy, the pick-ups, the
// effects, the repeating background layers and the panels' pieces ("Rocket/...").
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> RocketPictures();

}  // namespace content::art
