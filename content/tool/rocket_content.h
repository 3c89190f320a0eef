// The rocket runner's content: the templates the scene copies (the ship, its wreck, the explosion, the
// coin effect, the projectile, the rock pair, the enemy and the three pick-ups) and the scene values.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/tool/catalogue_source.h"

namespace content {

// Templates by resource path ("Rocket/Templates/Ship") with their object trees.
std::vector<std::pair<std::string, Json>> RocketTemplates();
// The scene values ("Rocket/Level"): the layers, the kill zone, the spawner, the controller's and the
// sound's fields and the on-screen buttons.
Json RocketLevel();

}  // namespace content
