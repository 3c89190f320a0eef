// A sound held in memory (WAV or any format SDL_mixer reads), with its length in seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Decodes the length from the bytes; none (logged) when they are not a sound.
  static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string bytes);
  // 16-bit mono samples made into a WAV clip (generated sounds, tests).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency,
                                                const std::vector<std::int16_t>& samples);
  // A clip by resource path, from the resource folder ("<path>.wav" or "<path>.ogg") or a loaded
  // package's audio asset; none when missing, unsafe or not a sound.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  const std::string& bytes() const { return bytes_; }

  // Decoded data a back end keeps with the clip (the mixer's chunk).
  std::shared_ptr<void> backendData;

 private:
  std::string name_;
  std::string bytes_;
  float length_ = 0;
};

}  // namespace engine
