// The endless jumper's pictures: its characters, columns, items, looping backdrops and menu pieces
// ("Jumper/...").
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> JumperPictures();

}  // namespace content::art
