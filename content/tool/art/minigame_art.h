// The minigames' pictures: the fruit catcher's fruit and clock.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

// "Minigames/Fruit/Fruit0" to "Minigames/Fruit/Fruit5", "Minigames/Clock".
std::vector<PictureJob> MinigamePictures();

}  // namespace content::art
