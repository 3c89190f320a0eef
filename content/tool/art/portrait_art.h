// The friend slots and the pet info portrait: gender backgrounds and marks, the visit coin, the mutual
// mark, the slot frame and the mannequin of a player without a pet.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> PortraitPictures();  // "UI/FriendBackFemale", "UI/GenderMale", "UI/VisitCoin" ...

}  // namespace content::art
