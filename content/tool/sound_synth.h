// The game's sounds, synthesised at build time: music loops per place and short effects, as small
// 8-bit mono WAV files.
#pragma once

#include <string>
#include <vector>

namespace content {

struct SoundClip {
  std::string name;  // the sound manager's field name
  std::string wav;   // the file's bytes
  bool loops = false;
};

// Every clip of the sound manager, in a fixed order; the same bytes on every build.
std::vector<SoundClip> SoundClips();

}  // namespace content
