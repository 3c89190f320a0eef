// Registers the audio components with a template registry under their type names.
#pragma once

#include "engine/core/object_template.h"

namespace engine {

// "AudioSource".
void RegisterAudioComponents(ComponentRegistry& registry = ComponentRegistry::Global());

}  // namespace engine
