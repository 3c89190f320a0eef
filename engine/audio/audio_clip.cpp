// Clip loading and length decoding through SDL (WAV needs no audio device).
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Seconds of sound in WAV bytes, read by SDL itself; a negative value when they are not WAV.
float WavLength(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return -1;
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 hands the stream to SDL, which closes it on success and on failure alike, so no path
  // here may close it again.
  if (!SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length)) return -1;
  SDL_FreeWAV(buffer);
  const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  if (frameBytes <= 0 || format.freq <= 0) return -1;
  // Bytes to whole frames to seconds: 176400 bytes of 16-bit stereo are 44100 frames of 4 bytes,
  // which at 44100 Hz last 1 second.
  return static_cast<float>(length / static_cast<Uint32>(frameBytes)) / static_cast<float>(format.freq);
}

// Other formats need the mixer open; without it the length stays unknown.
float MixerLength(const std::string& bytes) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels)) return -1;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) return -1;
  // The mixer converts a chunk to the format of the open device when it loads it, so the frame
  // size and rate come from the device's spec, not from the file.
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  const float seconds =
      static_cast<float>(chunk->alen / static_cast<Uint32>(frameBytes)) / static_cast<float>(frequency);
  Mix_FreeChunk(chunk);
  return seconds;
}

// Writes the lowest byte first, as WAV fields need on any machine: 44100 (0xAC44) in 2 bytes
// becomes 44 AC.
void PutLE(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

// SDL's own WAV reader goes first because it works with no device open; the mixer is tried only
// when that fails. The bytes are moved into the clip after both have read them, since both read
// them in place.
std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
  float length = WavLength(bytes);
  if (length < 0) length = MixerLength(bytes);
  if (length < 0) {
    Log::Warning("sound \"" + name + "\" could not be read: " + SDL_GetError());
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->bytes_ = std::move(bytes);
  clip->length_ = length;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency,
                                                  const std::vector<std::int16_t>& samples) {
  std::string wav = "RIFF";
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  // The RIFF size counts what follows its own field: the 44-byte header less 8, plus the data. 100
  // samples make 200 data bytes, so 236 is written and the whole clip is 244 bytes.
  PutLE(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  PutLE(wav, 16, 4);
  PutLE(wav, 1, 2);  // PCM
  PutLE(wav, 1, 2);  // mono
  PutLE(wav, static_cast<std::uint32_t>(frequency), 4);
  // Bytes per second, then 2 bytes per frame, then 16 bits per sample. These follow from 16-bit
  // mono and must change together with it.
  PutLE(wav, static_cast<std::uint32_t>(frequency) * 2, 4);
  PutLE(wav, 2, 2);
  PutLE(wav, 16, 2);
  wav += "data";
  PutLE(wav, dataBytes, 4);
  for (std::int16_t s : samples) PutLE(wav, static_cast<std::uint16_t>(s), 2);
  // Going through FromBytes means the length is read back from the finished WAV, by the same path
  // as for a loaded sound.
  return FromBytes(std::move(name), std::move(wav));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  // Resources::Load refuses such paths too; checking here first makes the log line say that it was
  // a sound.
  if (!assets::IsSafeResourcePath(path)) {
    Log::Warning("sound path \"" + std::string(path) + "\" is not a plain resource path");
    return nullptr;
  }
  auto data = assets::Resources::Load(path, assets::AssetKind::kAudio);
  if (!data) return nullptr;
  // The clip is named by the last part of its path: "Sounds/click" becomes "click", and a path
  // with no slash is used whole.
  const std::size_t slash = path.rfind('/');
  return FromBytes(std::string(path.substr(slash == std::string_view::npos ? 0 : slash + 1)),
                   std::move(data->bytes));
}

}  // namespace engine
