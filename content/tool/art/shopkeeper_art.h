// The shopkeepers of the floors, one per shop, with the magic keeper's hat, and the reward popup's and
// watch-ad panel's pictures.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> ShopkeeperPictures();  // "Shopkeepers/<Shop>", "UI/RewardFrame", "UI/WatchAd"

}  // namespace content::art
