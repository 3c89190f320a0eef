// The synthesised sounds: plain small WAV files, short, loops that join without a click, one-shots that
// end at rest, the same bytes on every build, and all of them in the built resources.
#include "content/tool/sound_synth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "content/content_paths.h"

namespace content {
namespace {

std::uint32_t Word(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(SoundSynthTest, ClipsAreSmallCleanWavFiles) {
  const std::vector<SoundClip> clips = SoundClips();
  ASSERT_EQ(clips.size(), 69u);
  std::size_t total = 0;
  std::set<std::string> names;
  for (const SoundClip& clip : clips) {
    SCOPED_TRACE(clip.name);
    EXPECT_TRUE(names.insert(clip.name).second);
    const std::string& w = clip.wav;
    ASSERT_GT(w.size(), 44u);
    EXPECT_EQ(w.substr(0, 4), "RIFF");
    EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Word(w, 22, 2), 1u) << "mono";
    EXPECT_EQ(Word(w, 34, 2), 8u) << "8-bit";
    EXPECT_EQ(Word(w, 40, 4), w.size() - 44);
    const double seconds = static_cast<double>(w.size() - 44) / Word(w, 24, 4);
    EXPECT_LE(seconds, clip.loops ? 8.0 : 1.0);
    total += w.size();

    // The biggest step between neighbouring samples inside the clip bounds the step at its ends.
    const std::string pcm = w.substr(44);
    int biggest = 0;
    for (std::size_t i = 1; i < pcm.size(); ++i)
      biggest = std::max(
          biggest, std::abs(static_cast<unsigned char>(pcm[i]) - static_cast<unsigned char>(pcm[i - 1])));
    const int first = static_cast<unsigned char>(pcm.front()), last = static_cast<unsigned char>(pcm.back());
    if (clip.loops) {
      EXPECT_LE(std::abs(last - first), biggest) << "the loop joins like any other two samples";
    } else {
      EXPECT_NEAR(first, 128, 1) << "starts at rest";
      EXPECT_NEAR(last, 128, 1) << "ends at rest";
    }
  }
  // About 13 KB a clip: the budget grew with the rocket runner, the jumper and the dig areas.
  EXPECT_LT(total, 900u * 1024) << "all the game's sounds stay small";
}

TEST(SoundSynthTest, SameBytesOnEveryBuildAndAllInTheResources) {
  const std::vector<SoundClip> a = SoundClips(), b = SoundClips();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].wav, b[i].wav) << a[i].name;
    EXPECT_TRUE(std::filesystem::is_regular_file(testing::ResourcesDir() / "Sounds" / (a[i].name + ".wav")))
        << a[i].name;
  }
}

}  // namespace
}  // namespace content
