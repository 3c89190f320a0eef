// The pet figure's pictures ("Pet Parts/..."): heads, ears, eyes, lashes, brows, mouths, noses, face
// patterns and the body, drawn in one style and sized for the figure's face layout.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> PetFacePictures();

}  // namespace content::art
