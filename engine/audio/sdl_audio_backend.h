// The SDL_mixer back end: one mixer channel per voice.
#pragma once

#include <map>
#include <memory>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  // Opens the default device; none when there is no usable one (or the driver is the dummy one).
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  bool isSilent() const override { return false; }
  Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  void SetLoop(Voice voice, bool loop) override;
  bool IsPlaying(Voice voice) const override;
  void Advance(double seconds) override;

 private:
  SdlAudioBackend() = default;
  struct Channel {
    int channel = -1;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
  };
  // The voice's channel while it still plays that voice's chunk; -1 after the mixer reused it.
  int ChannelOf(Voice voice) const;
  std::map<Voice, Channel> voices_;
  Voice next_ = 1;
};

}  // namespace engine
