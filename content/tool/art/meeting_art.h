// The pictures of two pets meeting: the action buttons of the called-pet and the visit action panels, and
// the visit missions panel's page arrows.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> MeetingPictures();

}  // namespace content::art
