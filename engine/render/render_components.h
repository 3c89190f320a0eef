// Registers the drawing components under their class names, so object templates can name them.
#pragma once

#include "engine/core/object_template.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace engine
