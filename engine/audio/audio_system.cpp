// Back-end choice, put off until a sound or the second frame, and the silent back end's clock.
#include "engine/audio/audio_system.h"

#include "engine/audio/sdl_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/base/log.h"

namespace engine {

AudioSystem::AudioSystem(Runtime& runtime, std::unique_ptr<AudioBackend> backend)
    : runtime_(runtime), backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Install(Runtime& runtime) {
  if (auto* existing = runtime.GetSystem<AudioSystem>()) return *existing;
  return runtime.AddSystem<AudioSystem>(runtime);
}

AudioBackend& AudioSystem::backend() {
  if (!backend_) backend_ = SdlAudioBackend::Open();
  if (!backend_) {
    Log::Info("no audio device: sounds are silent");
    backend_ = std::make_unique<SilentAudioBackend>();
  }
  return *backend_;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
}

void AudioSystem::OnLateFrame() {
  // The late phase of the second frame comes after the first frame is on screen.
  if (!backend_ && ++lateFrames_ < 2) return;
  // Sound runs on real time: a paused game (time scale 0) does not stop it.
  backend().Advance(runtime_.time().unscaledDeltaTime);
}

}  // namespace engine
