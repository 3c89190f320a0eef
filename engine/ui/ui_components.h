// Registers the UI components under their class names, so object templates can name them.
#pragma once

#include "engine/core/object_template.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry = ComponentRegistry::Global());
// Makes "Graphic.color" and "Graphic.color.r|g|b|a" animatable by clips (RegisterUiComponents does it).
void RegisterUiAnimatedProperties();

}  // namespace engine
