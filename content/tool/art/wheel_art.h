// The daily wheel's pictures (its panel, face, pointer, spin button, counter bar), the time-limited
// offer's tags, and the local rewarded-video clip's card and star.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> WheelPictures();  // "UI/WheelFace", "UI/WheelPointer", "UI/AdClipCard", ...

}  // namespace content::art
