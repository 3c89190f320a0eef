// The audio service of the frame loop: picks the device back end, or the silent one without a device.
#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioSystem final : public EngineSystem {
 public:
  // SDL_mixer when a real device opens; the silent back end otherwise (SDL_AUDIODRIVER=dummy in tests).
  explicit AudioSystem(Runtime& runtime, std::unique_ptr<AudioBackend> backend = nullptr);
  ~AudioSystem() override;

  // The runtime's audio, added on first use. Apps install it at start-up, before the first frame.
  static AudioSystem& Install(Runtime& runtime);

  AudioBackend& backend() { return *backend_; }
  void OnLateFrame() override;

 private:
  Runtime& runtime_;
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
