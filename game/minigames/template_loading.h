// The minigames' object templates, read from the resources by name.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/object_template.h"

namespace game {

// None, with a log line, when the template is missing or does not read.
std::shared_ptr<const engine::ObjectTemplate> LoadMinigameTemplate(std::string_view name);

}  // namespace game
