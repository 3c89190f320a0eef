// The content texts of the three containers that take items in, as the insertions write them: the
// fish tank (one "|pez:" field per fish, in place order), the dyeable wig (nine part colours) and the
// snow globe (its inner item's number and that item's own text, so globe texts nest).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/text/color_text.h"

namespace game {

inline constexpr std::string_view kNewFishTankText = "|type:fishTank";
inline constexpr std::string_view kEmptySnowglobeText = "|type:customSnowglobe|idE:na|cn:na";
// A globe may hold a globe (a snow-globe hat) that holds an item, and no deeper.
inline constexpr int kMaxSnowglobesInText = 2;

// The tank's text with one more fish, which belongs to the next place.
std::string WithFishAdded(std::string_view tank, int fish);
// How many fish fields the text holds.
int FishFieldCount(std::string_view tank);

// The wig's text for the colours of its parts 0 to 8, each as eight upper-case hex digits.
std::string WigContentText(const std::array<engine::text::Color32, 9>& parts);

// The globe's text for an inner item; an empty inner text (a plain item) is written "na".
std::string SnowglobeContentText(int inner, std::string_view innerText);
// How many snow-globe records a text holds, nested ones included.
int SnowglobeRecordCount(std::string_view text);

}  // namespace game
