// The frog tongue game's pictures: the worlds' backdrops, frogs, platforms, flies and drifting elements,
// the spikes, the effects and the menus' pieces ("Frog/...").
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> FrogPictures();

}  // namespace content::art
