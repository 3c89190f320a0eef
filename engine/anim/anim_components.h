// Registers the animation components with a template registry under their type names.
#pragma once

#include "engine/core/object_template.h"

namespace engine {

// "Animator", "ParticleSystem".
void RegisterAnimComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace engine
