// The level-up panel, the mayor, confetti, the key and the trophy book's pieces.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> ProgressPictures();  // "UI/Key", "UI/Confetti", "UI/Mayor...", "UI/Tick" ...

}  // namespace content::art
