// Cuts a simple outline into convex pieces small enough for the physics engine.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

// The outline itself when it is convex with at most `maxCorners` corners, else its triangles (ear
// clipping). Self-crossing outlines give what ear clipping finds; fewer than three corners give none.
std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline, int maxCorners = 8);

}  // namespace engine
