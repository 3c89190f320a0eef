// The minigames' object templates: the fruit catcher's fruit with their values.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/tool/catalogue_source.h"

namespace content {

// (template name, object tree), sprites named by their resource paths.
std::vector<std::pair<std::string, Json>> MinigameTemplates();

}  // namespace content
