// Pictures of the pet's face and body parts ("Pet Parts/...") and of the plush makers' parts.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> PetPartPictures();    // "Pet Parts/petHead1" ...
std::vector<PictureJob> PlushPartPictures();  // "CustomItems/Pony/..." and "CustomItems/Bunny/..."

}  // namespace content::art
