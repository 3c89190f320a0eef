// The stylist's interface pieces ("UI/Stylist/..."): the colour pad the picker samples, the picker,
// clothes and face-layout buttons, the price tag's coin, and the smoke puff of a layout change.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> StylistPictures();

}  // namespace content::art
