// When the audio device opens: never on the start path, at the first sound or after the first frame.
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/runtime.h"

namespace {

// Each case starts from a fresh runtime with the audio system installed on it and then steps
// frames or plays a sound, checking whether the device is open. SDL's driver variable is set
// before anything can open a device, because SDL reads it when its audio starts. With the dummy
// driver the system ends on a silent back end, so the cases need no sound hardware.
class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystemTest() : runtime(std::make_unique<engine::ManualClock>(0.1)) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = &engine::AudioSystem::Install(runtime);
  }
  engine::Runtime runtime;
  engine::AudioSystem* audio = nullptr;
};

TEST_F(AudioSystemTest, DeviceOpensAfterTheFirstFrameNotBeforeIt) {
  EXPECT_FALSE(audio->isOpen()) << "installing does not probe the device";
  runtime.Step();
  EXPECT_FALSE(audio->isOpen()) << "the first frame does not wait on the probe";
  runtime.Step();
  EXPECT_TRUE(audio->isOpen());
  EXPECT_TRUE(audio->backend().isSilent()) << "the dummy driver is no device";
}

TEST_F(AudioSystemTest, FirstSoundOpensTheDeviceAndPlays) {
  auto& speaker = runtime.CreateObject("Speaker").AddComponent<engine::AudioSource>();
  speaker.SetPlayOnAwake(false);
  EXPECT_FALSE(audio->isOpen());
  speaker.SetClip(engine::AudioClip::FromSamples("beep", 8000, std::vector<std::int16_t>(8000, 1000)));
  speaker.Play();
  EXPECT_TRUE(audio->isOpen());
  EXPECT_TRUE(speaker.isPlaying());
}

TEST_F(AudioSystemTest, GivenBackEndIsKeptAndNeverReplacedByTheDevice) {
  auto silent = std::make_unique<engine::SilentAudioBackend>();
  // The raw pointer is taken before the move empties silent. Three frames then go past the second
  // one, in which the device opens by itself in the first case.
  engine::AudioBackend* given = silent.get();
  audio->SetBackend(std::move(silent));
  runtime.RunFrames(3);
  EXPECT_EQ(&audio->backend(), given);
}

}  // namespace
