// The dig areas' object templates (each area's plot with its hint marker and clod, the coin and
// experience notices) and the fishing spot's hook.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/tool/catalogue_source.h"

namespace content {

// (template name, object tree): "Minigames/Dig/Plot<Area>", "Minigames/Dig/Clod<Area>",
// "Minigames/Dig/CoinNotice", "Minigames/Dig/XPNotice", "Minigames/Fishing/Hook".
std::vector<std::pair<std::string, Json>> DigTemplates();

}  // namespace content
