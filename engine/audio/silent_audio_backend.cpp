// Voice clocks of the silent back end.
#include "engine/audio/silent_audio_backend.h"

#include "engine/audio/audio_clip.h"

namespace engine {

AudioBackend::Voice SilentAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume,
                                             bool loop) {
  if (!clip) return 0;
  const Voice voice = next_++;
  voices_[voice] = {clip->length(), 0, volume, loop, false};
  return voice;
}

void SilentAudioBackend::Stop(Voice voice) {
  voices_.erase(voice);
}

void SilentAudioBackend::Pause(Voice voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudioBackend::Resume(Voice voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentAudioBackend::SetVolume(Voice voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioBackend::SetLoop(Voice voice, bool loop) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

bool SilentAudioBackend::IsPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.paused;
}

void SilentAudioBackend::Advance(double seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    State& s = it->second;
    if (!s.paused) s.position += seconds;
    if (s.position >= s.length && !(s.loop && s.length > 0)) {
      it = voices_.erase(it);
      continue;
    }
    if (s.loop && s.length > 0)
      s.position = s.position - s.length * static_cast<long long>(s.position / s.length);
    ++it;
  }
}

float SilentAudioBackend::VolumeOf(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? -1 : it->second.volume;
}

}  // namespace engine
