// The photo, code and report screens: the photo button and the with-pet button's two looks with its check,
// the photo tag, the logo and the two backdrop pieces; the code window's gift picture and its settings
// button; the report button of a visited home.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

// "UI/Camera", "UI/PhotoWithPetOff", "UI/PhotoWithPetOn", "UI/PhotoCheck", "Photo/Tag", "Photo/Logo",
// "Photo/Backdrop", "Photo/TapeWall", "UI/RedeemGift", "UI/RedeemCode", "UI/ReportFlag".
std::vector<PictureJob> SharingPictures();

}  // namespace content::art
