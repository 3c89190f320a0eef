// The shop floors' interface pictures: price tags, quantity buttons, the buy panel's turning rays, the
// lift and its floor buttons.
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

std::vector<PictureJob> ShopPictures();  // "UI/PriceTagCoin", "UI/Plus", "UI/Lift", ...

}  // namespace content::art
