// The pet creator's interface pieces: feature tabs and their icons, part slots, colour swatches and
// the two gender buttons in their chosen and unchosen looks ("UI/Creator/...").
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> CreatorPictures();

}  // namespace content::art
