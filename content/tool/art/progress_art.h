// The level-up panel, the mayor, confetti, the key, the trophy book, the missions, the tour and the help.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> ProgressPictures();  // "UI/Key", "UI/Mayor...", "UI/Tobble", "UI/Help..." ...

}  // namespace content::art
