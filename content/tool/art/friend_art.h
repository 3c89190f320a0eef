// The friend panel: the tile frame and its outline, the portrait's place, the mutual mark, the
// mannequin, the fixed first tile, and the panel's buttons (add, reload, random visit, call, loading).
#pragma once

#include <vector>

#include "content/tool/picture_job.h"

namespace content::art {

// "UI/FriendTile", "UI/FriendTileOutline", "UI/FriendPortraitBack", "UI/FriendMutual",
// "UI/FriendMannequin", "UI/FriendAddHint", "UI/FriendAdd", "UI/FriendRemove", "UI/FriendReload",
// "UI/FriendRandomVisit", "UI/FriendCall", "UI/FriendLoading"; the staff badges "UI/StaffCrown",
// "UI/StaffStar", the ranking panel's "UI/RankingButton" and "UI/FamousCard"; the called friend's puff cloud
// "UI/FriendCallPuff" and its outfit choices "UI/OutfitBride", "UI/OutfitGroom", "UI/OutfitFree".
std::vector<PictureJob> FriendPictures();

}  // namespace content::art
