// Voices on SDL_mixer channels; clips are decoded to chunks on first play and kept with the clip.
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

Mix_Chunk* ChunkOf(AudioClip& clip) {
  if (!clip.backendData) {
    SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
      Log::Warning("sound \"" + clip.name() + "\" cannot be played: " + Mix_GetError());
      return nullptr;
    }
    clip.backendData =
        std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
  }
  return static_cast<Mix_Chunk*>(clip.backendData.get());
}

int MixVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0 ||
      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  voices_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  const int channel = it->second.channel;
  const auto* chunk = static_cast<const Mix_Chunk*>(it->second.clip->backendData.get());
  return Mix_GetChunk(channel) == chunk && Mix_Playing(channel) ? channel : -1;
}

AudioBackend::Voice SdlAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  Mix_Chunk* chunk = ChunkOf(*clip);
  if (!chunk) return 0;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return 0;  // every channel busy: the sound is dropped
  Mix_Volume(channel, MixVolume(volume));
  // A channel the mixer reused belongs to the new voice only.
  std::erase_if(voices_, [&](const auto& v) { return v.second.channel == channel; });
  const Voice voice = next_++;
  voices_[voice] = {channel, clip, loop};
  return voice;
}

void SdlAudioBackend::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  voices_.erase(voice);
}

void SdlAudioBackend::Pause(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioBackend::Resume(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::SetLoop(Voice voice, bool loop) {
  // The mixer fixes the loop count at play time; a loop switched off ends after the current pass.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && !Mix_Paused(channel);
}

void SdlAudioBackend::Advance(double /*seconds*/) {
  std::erase_if(voices_, [&](const auto& v) {
    const auto* chunk = static_cast<const Mix_Chunk*>(v.second.clip->backendData.get());
    return Mix_GetChunk(v.second.channel) != chunk || !Mix_Playing(v.second.channel);
  });
}

}  // namespace engine
