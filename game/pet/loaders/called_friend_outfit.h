// The called friend's three outfits on the one dresser: its own worn items as the friend list copied
// them, and the fixed bride's and groom's outfits, each a slot table of the friend's figure.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace game {

class ClickToCallFriend;

enum class FriendOutfit { kOwn, kBride, kGroom };

// The dark wig both fixed outfits wear.
inline constexpr std::string_view kWeddingWig =
    "|type:customWig|b1:#2B1C12|b2:#3F2A1B|b3:#513725|b4:#6D472D|c1:#2B1C12|c2:#3F2A1B|c3:#513725|"
    "c4:#6D472D|c5:#FFFFFF";

// The catalogue numbers a fixed outfit puts on, in dressing order (none for the own outfit).
std::span<const int> FixedOutfitItems(FriendOutfit outfit);

// True when the text holds the nine colours of a wig content and each reads as a colour.
bool IsWigContent(std::string_view text);

// Dresses the figure tagged "PetFriend"; an empty slot (-1 or 0) and an item the catalogue cannot
// build stay undressed, the others are dressed.
void DressCalledFriend(engine::GameObject& figure, const ClickToCallFriend& holder, FriendOutfit outfit);

}  // namespace game
