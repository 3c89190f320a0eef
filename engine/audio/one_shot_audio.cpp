/*
 * Plays a clip once from a temporary object placed at a point, which is set to be destroyed when
 * the clip has had time to end.
 */
#include "engine/audio/one_shot_audio.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace engine {

// Gives null without a clip. The source belongs to the temporary object, so the pointer must not
// be used once that is destroyed.
AudioSource* PlayClipAtPoint(Runtime& runtime, const std::shared_ptr<AudioClip>& clip, Vector3 position,
                             float volume) {
  if (!clip) return nullptr;
  GameObject& holder = runtime.CreateObject("One shot audio");
  holder.transform().SetPosition(position);
  auto& source = holder.AddComponent<AudioSource>();
  source.SetPlayOnAwake(false);
  source.SetClip(clip);
  source.SetVolume(volume);
  source.Play();
  // A clip of no length still leaves its speaker a frame later.
  runtime.Destroy(holder, std::max(clip->length(), 0.02f));
  return &source;
}

}  // namespace engine
