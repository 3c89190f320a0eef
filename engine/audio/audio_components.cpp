// The audio component names templates use.
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource");
}

}  // namespace engine
