// Plays nothing but keeps each voice's position, so playing states and clip lengths hold without sound.
#pragma once

#include <map>

#include "engine/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
 public:
  bool isSilent() const override { return true; }
  Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  void SetLoop(Voice voice, bool loop) override;
  bool IsPlaying(Voice voice) const override;
  void Advance(double seconds) override;

  // What a voice would sound at, for tests; -1 when it is gone.
  float VolumeOf(Voice voice) const;

 private:
  struct State {
    double length = 0;
    double position = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };
  std::map<Voice, State> voices_;
  Voice next_ = 1;
};

}  // namespace engine
