// Speakers on the silent back end: playing states, clip lengths, loops, one-shots, switches.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/package_archive.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/runtime.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// At 8000 samples a second, 1.0 s is 8000 samples, so the clip's length follows from the sample
// count.
std::shared_ptr<AudioClip> Tone(const char* name, float seconds) {
  return AudioClip::FromSamples(name, 8000,
                                std::vector<std::int16_t>(static_cast<std::size_t>(8000 * seconds), 1000));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() : runtime(std::make_unique<engine::ManualClock>(0.1)) {
    // The driver must be chosen before Install sets up the audio system. The tests then run on the
    // silent back end, and sound moves on only as frames are run.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = &engine::AudioSystem::Install(runtime);
    speaker = &runtime.CreateObject("Speaker").AddComponent<AudioSource>();
    speaker->SetPlayOnAwake(false);
  }
  // Adding a half rounds to the nearest frame. A float quotient can land just under a whole
  // number, and the bare cast would then drop a frame.
  void Seconds(float s) { runtime.RunFrames(static_cast<int>(s / 0.1f + 0.5f)); }

  engine::Runtime runtime;
  engine::AudioSystem* audio = nullptr;
  AudioSource* speaker = nullptr;
  std::shared_ptr<AudioClip> second = Tone("second", 1.0f);
  std::shared_ptr<AudioClip> other = Tone("other", 1.0f);
};

TEST_F(AudioSourceTest, NoDeviceMeansTheSilentBackEndWithClipLengths) {
  EXPECT_TRUE(audio->backend().isSilent());
  ASSERT_TRUE(second);
  EXPECT_FLOAT_EQ(second->length(), 1.0f);
  // Bytes that are no sound give a null clip and not an exception.
  EXPECT_EQ(AudioClip::FromBytes("junk", "not a sound"), nullptr);
}

TEST_F(AudioSourceTest, ClipPlaysForItsLengthAndLoopsWhenAsked) {
  speaker->SetClip(second);
  speaker->Play();
  EXPECT_TRUE(speaker->isPlaying());
  Seconds(0.5f);
  EXPECT_TRUE(speaker->isPlaying());
  // The total is now 1.1 s, just past the 1 s clip. The looped run below lasts 3.5 s and so passes
  // the end three times.
  Seconds(0.6f);
  EXPECT_FALSE(speaker->isPlaying());
  speaker->SetLoop(true);
  speaker->Play();
  Seconds(3.5f);
  EXPECT_TRUE(speaker->isPlaying());
}

TEST_F(AudioSourceTest, LoopedEffectStartedOnlyWhenIdlePlaysBackToBack) {
  // Every frame: put the clip on and start it only when idle, for three seconds.
  int starts = 0;
  // Thirty frames make 3 s and the clip fills ten of them, so it starts at frames 0, 10 and 20. If
  // setting the same clip stopped it, every frame would start it anew, and a clip ending one frame
  // early would start a fourth time at frame 27.
  for (int frame = 0; frame < 30; ++frame) {
    speaker->SetClip(second);
    if (!speaker->isPlaying()) {
      speaker->Play();
      ++starts;
    }
    runtime.Step();
  }
  EXPECT_EQ(starts, 3);
}

TEST_F(AudioSourceTest, AnotherClipStopsTheOldOneTheSameClipChangesNothing) {
  speaker->SetClip(second);
  speaker->Play();
  Seconds(0.3f);
  speaker->SetClip(second);
  EXPECT_TRUE(speaker->isPlaying());
  // With the first 0.3 s this makes 1.1 s. Had the second SetClip restarted the clip, it would
  // sound until 1.3 s and the check would fail.
  Seconds(0.8f);
  EXPECT_FALSE(speaker->isPlaying()) << "the same clip kept its place and ended on time";
  speaker->Play();
  speaker->SetClip(other);
  EXPECT_FALSE(speaker->isPlaying());
  EXPECT_EQ(speaker->clip(), other);
}

TEST_F(AudioSourceTest, DisabledOrHiddenSpeakerIsSilentAndEnablingDoesNotRestartIt) {
  speaker->SetClip(second);
  // Looping rules out the clip's own end as the reason for the silence below.
  speaker->SetLoop(true);
  speaker->Play();
  speaker->SetEnabled(false);
  EXPECT_FALSE(speaker->isPlaying());
  speaker->Play();
  EXPECT_FALSE(speaker->isPlaying()) << "a disabled speaker plays nothing";
  speaker->PlayOneShot(other);
  EXPECT_FALSE(speaker->isPlaying()) << "an effect asked for while off is dropped";
  // Neither the loop cut off by disabling nor the Play asked for while off comes back. The speaker
  // needs a new Play, and the same holds after its object is hidden and shown.
  speaker->SetEnabled(true);
  EXPECT_FALSE(speaker->isPlaying());
  speaker->Play();
  EXPECT_TRUE(speaker->isPlaying());
  speaker->gameObject().SetActive(false);
  EXPECT_FALSE(speaker->isPlaying());
  speaker->gameObject().SetActive(true);
  EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlaying) {
  auto* silent = dynamic_cast<engine::SilentAudioBackend*>(&audio->backend());
  ASSERT_TRUE(silent);
  speaker->SetVolume(0.5f);
  speaker->PlayOneShot(second, 7.7f);
  Seconds(0.5f);
  speaker->PlayOneShot(second);
  EXPECT_TRUE(speaker->isPlaying());
  // The first one-shot covers 0 to 1.0 s and the second 0.5 to 1.5 s. At 1.1 s only the second is
  // left, and at 1.6 s both are over.
  Seconds(0.6f);
  EXPECT_TRUE(speaker->isPlaying()) << "the second one-shot still sounds";
  Seconds(0.5f);
  EXPECT_FALSE(speaker->isPlaying());
  speaker->PlayOneShot(second);
  // Stop ends one-shots too, not only the speaker's own clip.
  speaker->Stop();
  EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnpauseGoesOn) {
  speaker->SetClip(second);
  speaker->Play();
  Seconds(0.5f);
  speaker->Pause();
  EXPECT_FALSE(speaker->isPlaying());
  // The pause is longer than the whole clip, so time spent paused must not count. Afterwards 0.6 s
  // finishes the remaining 0.5 s, whereas a restart from the beginning would still be sounding.
  Seconds(2);
  speaker->UnPause();
  EXPECT_TRUE(speaker->isPlaying());
  Seconds(0.6f);
  EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteKeepsPlaying) {
  speaker->SetVolume(3);
  EXPECT_EQ(speaker->volume(), 1);
  speaker->SetVolume(-1);
  EXPECT_EQ(speaker->volume(), 0);
  speaker->SetVolume(0.2f);
  speaker->SetClip(second);
  // Mute is kept apart from the volume, which still reads 0.2 afterwards, and a muted clip still
  // counts as playing.
  speaker->SetMute(true);
  speaker->Play();
  EXPECT_TRUE(speaker->isPlaying());
  EXPECT_FLOAT_EQ(speaker->volume(), 0.2f);
}

TEST_F(AudioSourceTest, PausedGameTimeDoesNotStopSound) {
  // Sound runs on unscaled time, so the 1 s clip is over after 1.2 s of frames although game time
  // stands still.
  runtime.time().timeScale = 0;
  speaker->SetClip(second);
  speaker->Play();
  Seconds(1.2f);
  EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(AudioSourceTest, CrossFadeRampsTheOldClipDownAndTheNewOneUp) {
  auto* silent = dynamic_cast<engine::SilentAudioBackend*>(&audio->backend());
  ASSERT_TRUE(silent);
  speaker->SetCrossFade(0.5f);
  speaker->SetLoop(true);
  speaker->SetClip(second);
  speaker->Play();
  // The test relies on the silent back end numbering its voices from 1 in the order they start.
  const engine::AudioBackend::Voice first = 1;
  EXPECT_FLOAT_EQ(silent->VolumeOf(first), 1) << "nothing to fade from: full at once";
  speaker->SetClip(other);
  EXPECT_FALSE(speaker->isPlaying()) << "the fading clip is not the speaker's any more";
  speaker->Play();
  const engine::AudioBackend::Voice next = 2;
  EXPECT_FLOAT_EQ(silent->VolumeOf(next), 0);
  // The fade is 0.2 of 0.5 s through, or 40 percent, so the old voice has dropped to 0.6 and the
  // new one has risen to 0.4.
  Seconds(0.2f);
  EXPECT_NEAR(silent->VolumeOf(first), 0.6f, 1e-4);
  EXPECT_NEAR(silent->VolumeOf(next), 0.4f, 1e-4);
  Seconds(0.3f);
  // A volume of -1 means that the back end no longer has the voice, which differs from a voice at
  // volume 0.
  EXPECT_EQ(silent->VolumeOf(first), -1) << "the old clip is gone once the fade ends";
  EXPECT_FLOAT_EQ(silent->VolumeOf(next), 1);
  // A volume change reaches the sounding voice at once and is not faded.
  speaker->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(silent->VolumeOf(next), 0.5f);
}

TEST_F(AudioSourceTest, ClipsComeFromPackagesAsAudioAssets) {
  engine::assets::PackageWriter writer;
  writer.Add({"Sounds/coin", engine::assets::AssetKind::kAudio, "", {}}, second->bytes());
  auto archive = std::make_shared<engine::assets::PackageArchive>(
      engine::assets::PackageArchive::FromBytes(writer.ToBytes()));
  // This minimal provider answers from one archive and shares ownership of it, so the archive
  // lives as long as the provider is registered.
  struct Served : engine::assets::ResourceProvider {
    std::shared_ptr<engine::assets::PackageArchive> archive;
    std::optional<engine::assets::ResourceData> Find(std::string_view name,
                                                     engine::assets::AssetKind kind) const override {
      auto bytes = archive->Read(name, kind);
      if (!bytes) return std::nullopt;
      return engine::assets::ResourceData{kind, *bytes, std::nullopt, "test"};
    }
  };
  auto provider = std::make_shared<Served>();
  provider->archive = archive;
  engine::assets::Resources::AddProvider(provider);
  auto clip = AudioClip::Load("Sounds/coin");
  // The reset comes before the assertions, so a failing one cannot leave the provider behind for
  // later tests. The clip already loaded stays usable without it.
  engine::assets::Resources::Reset();
  ASSERT_TRUE(clip);
  // The clip is named after the last part of its path.
  EXPECT_EQ(clip->name(), "coin");
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  EXPECT_FALSE(AudioClip::Load("Sounds/coin")) << "gone with its package";
}

TEST_F(AudioSourceTest, PlayWhenCreated) {
  auto& effect = runtime.CreateObject("Explosion");
  // The object is off while the source gets its clip, so there is something to play when it
  // becomes active. Playing on awake is left at its default, and the sound starts within SetActive
  // before any frame runs.
  effect.SetActive(false);
  auto& source = effect.AddComponent<AudioSource>();
  source.SetClip(second);
  effect.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
