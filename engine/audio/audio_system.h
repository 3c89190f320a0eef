// The audio service of the frame loop: picks the device back end, or the silent one without a device.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioSystem final : public EngineSystem {
 public:
  // Without a back end given, the device is opened when the first sound asks for it, or at the latest
  // in the frame after the first one drawn, so start-up never waits on SDL's device probe. SDL_mixer
  // when a real device opens; the silent back end otherwise (SDL_AUDIODRIVER=dummy in tests).
  explicit AudioSystem(Runtime& runtime, std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioSystem() override;

  // The runtime's audio, added on first use. Apps install it at start-up, before the first frame.
  static AudioSystem& Install(Runtime& runtime);

  // Opens the device on first use (see above).
  AudioBackend& backend();
  // Replaces the back end (headless runs take the silent one and never probe); before the first sound.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  bool isOpen() const { return backend_ != nullptr; }
  void OnLateFrame() override;

 private:
  Runtime& runtime_;
  std::unique_ptr<AudioBackend> backend_;
  int lateFrames_ = 0;
};

}  // namespace engine
