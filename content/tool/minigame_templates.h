// The minigames' object templates (fruit, balloons, the rope game's pieces) and the rope game's levels.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/tool/catalogue_source.h"

namespace content {

// (template name, object tree), sprites named by their resource paths.
std::vector<std::pair<std::string, Json>> MinigameTemplates();

// (record name, record): the rope game's fifteen levels, "Minigames/Rope/Levels/Level<n>".
std::vector<std::pair<std::string, Json>> RopeLevelRecords();

}  // namespace content
