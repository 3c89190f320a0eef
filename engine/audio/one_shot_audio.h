// A clip played once at a point with a volume, on a speaker of its own that goes when the clip ends.
#pragma once

#include <memory>

#include "engine/base/math.h"

namespace engine {

class AudioClip;
class AudioSource;
class Runtime;

// The speaker, "One shot audio", stands at `position` in the active scene and is removed after the
// clip's length of game time; none when there is no clip.
AudioSource* PlayClipAtPoint(Runtime& runtime, const std::shared_ptr<AudioClip>& clip, Vector3 position,
                             float volume = 1);

}  // namespace engine
