// Where sources send their voices: the SDL_mixer device or the silent stand-in that only keeps time.
#pragma once

#include <memory>

namespace engine {

class AudioClip;

class AudioBackend {
 public:
  using Voice = int;  // 0 is no voice
  virtual ~AudioBackend() = default;

  virtual bool isSilent() const = 0;
  // Starts a clip; 0 when it cannot sound (no free channel, undecodable clip).
  virtual Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void Pause(Voice voice) = 0;
  virtual void Resume(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetLoop(Voice voice, bool loop) = 0;
  // Sounding now (a paused voice is not).
  virtual bool IsPlaying(Voice voice) const = 0;
  // Real seconds since the last call; the silent back end moves its voices on by it.
  virtual void Advance(double seconds) = 0;
};

}  // namespace engine
