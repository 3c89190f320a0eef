// Item pictures by recipe name ("sofa", "hat", "fish" ...), drawn in a 100 × 100 box in two colours.
#pragma once

#include <string_view>
#include <vector>

#include "content/tool/art/painter.h"

namespace content::art {

bool HasItemArt(std::string_view recipe);
std::vector<std::string_view> ItemArtRecipes();
void DrawItem(Painter& p, std::string_view recipe, Rgb main, Rgb accent);
// Limb pieces of garments: "sleeve", "leg", "shoe".
void DrawLimbPiece(Painter& p, std::string_view piece, Rgb main, Rgb accent);
// Extra pictures of custom items: "wig1".."wig9" (the dyeable parts, drawn pale), "mask" (a globe's glass).
void DrawCustomPiece(Painter& p, std::string_view piece);

}  // namespace content::art
