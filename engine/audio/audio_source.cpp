// Speaker state kept on the component; the back end holds only the voices.
#include "engine/audio/audio_source.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"

namespace engine {

// Copies the settings and shares the clip, but leaves voices, one-shots and fades at their
// defaults: two sources holding one voice would stop each other's sound. The copy has not yet
// played on awake, so it may do so itself.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      crossFade_(other.crossFade_) {}

AudioSource::~AudioSource() {
  StopAll();
}

// Gives null without a runtime. The first call may open the audio device, so methods with nothing
// sounding return before they ask for it.
AudioBackend* AudioSource::Backend() const {
  Runtime* rt = runtime();
  return rt ? &AudioSystem::Install(*rt).backend() : nullptr;
}

float AudioSource::EffectiveVolume(float scale) const {
  return mute_ ? 0 : std::clamp(volume_ * scale, 0.0f, 1.0f);
}

// With volume 0.8 and a cross-fade of 2 seconds, half a second into the fade-in gives 0.8 * 0.25 =
// 0.2.
float AudioSource::VoiceVolume() const {
  if (fadeIn_ < 0 || crossFade_ <= 0) return EffectiveVolume();
  return EffectiveVolume() * std::min(fadeIn_ / crossFade_, 1.0f);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  if (voice_) {
    if (AudioBackend* b = Backend()) {
      // Only a voice that is sounding now can fade out; a paused or finished one is stopped. The
      // fade starts from the present volume, so a clip changed in the middle of its fade-in does
      // not jump to full.
      if (crossFade_ > 0 && !paused_ && b->IsPlaying(voice_))
        fadingOut_.push_back({voice_, VoiceVolume(), 0});
      else
        b->Stop(voice_);
    }
    // The main voice is let go even when it goes on fading out, so the next Play does not stop it.
    // The new clip stays silent until then.
    voice_ = 0;
    paused_ = false;
    fadeIn_ = -1;
  }
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  AudioBackend* b = voice_ || !oneShots_.empty() ? Backend() : nullptr;
  if (!b) return;
  if (voice_) b->SetVolume(voice_, VoiceVolume());
  // Each one-shot keeps its own scale, so its volume is worked out afresh: scale 0.5 at source
  // volume 0.6 gives 0.3.
  for (const OneShot& s : oneShots_) b->SetVolume(s.voice, EffectiveVolume(s.scale));
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_) {
    if (AudioBackend* b = Backend()) b->SetLoop(voice_, loop);
  }
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  // The stored volume does not change; setting it again sends the muted or restored level to the
  // main voice and the one-shots.
  SetVolume(volume_);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled() || !clip_) return;
  AudioBackend* b = Backend();
  if (!b) return;
  if (voice_) b->Stop(voice_);
  paused_ = false;
  // A clip that follows one still fading out comes up over the same time.
  fadeIn_ = fadingOut_.empty() ? -1 : 0;
  // While fading in, the voice starts at volume 0 and StepFades raises it. The back end may give
  // 0, which the other methods read as no main voice.
  voice_ = b->Play(clip_, VoiceVolume(), loop_);
}

void AudioSource::Stop() {
  StopAll();
}

void AudioSource::StopAll() {
  // Also spares the destructor and OnDisable from opening the audio device for a source that never
  // sounded.
  if (!voice_ && oneShots_.empty() && fadingOut_.empty()) return;
  if (AudioBackend* b = Backend()) {
    if (voice_) b->Stop(voice_);
    for (const OneShot& s : oneShots_) b->Stop(s.voice);
    for (const FadeOut& f : fadingOut_) b->Stop(f.voice);
  }
  voice_ = 0;
  paused_ = false;
  fadeIn_ = -1;
  oneShots_.clear();
  fadingOut_.clear();
}

void AudioSource::StepFades(AudioBackend& b, float seconds) {
  for (FadeOut& f : fadingOut_) {
    f.elapsed += seconds;
    // From 0.8 over 2 seconds, half a second in gives 0.8 * 0.75 = 0.6. If the cross-fade was set
    // to 0 meanwhile, the test fails and the voice stops, with no division by zero.
    if (f.elapsed < crossFade_)
      b.SetVolume(f.voice, f.from * (1 - f.elapsed / crossFade_));
    else
      b.Stop(f.voice);
  }
  // Must be the same test as above, so that exactly the voices just stopped leave the list.
  std::erase_if(fadingOut_, [&](const FadeOut& f) { return f.elapsed >= crossFade_; });
  if (fadeIn_ < 0) return;
  fadeIn_ += seconds;
  // Set before the fade-in is marked over, so the last step brings the voice to its full volume.
  if (voice_) b.SetVolume(voice_, VoiceVolume());
  if (fadeIn_ >= crossFade_) fadeIn_ = -1;
}

void AudioSource::Update() {
  if (fadingOut_.empty() && fadeIn_ < 0) return;
  Runtime* rt = runtime();
  // Fades run on unscaled time, so they go on while the game's time scale is 0.
  if (AudioBackend* b = Backend(); b && rt) StepFades(*b, rt->time().unscaledDeltaTime);
}

void AudioSource::Pause() {
  if (!voice_ || paused_) return;
  if (AudioBackend* b = Backend()) b->Pause(voice_);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!voice_ || !paused_) return;
  if (AudioBackend* b = Backend()) b->Resume(voice_);
  paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!isActiveAndEnabled() || !clip) return;
  AudioBackend* b = Backend();
  if (!b) return;
  // Finished one-shots are cleared out here and in isPlaying, which keeps the list from growing
  // with every sound played.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !b->IsPlaying(s.voice); });
  if (const AudioBackend::Voice v = b->Play(clip, EffectiveVolume(volumeScale), false)) {
    oneShots_.push_back({v, volumeScale});
  }
}

bool AudioSource::isPlaying() const {
  if (!voice_ && oneShots_.empty()) return false;
  AudioBackend* b = Backend();
  if (!b) return false;
  std::erase_if(oneShots_, [&](const OneShot& s) { return !b->IsPlaying(s.voice); });
  // A paused main voice does not count as playing, and neither do clips fading out after a change.
  return (voice_ && b->IsPlaying(voice_)) || !oneShots_.empty();
}

void AudioSource::VisitFields(FieldVisitor& visit) {
  Component::VisitFields(visit);
  visit("clip", SetField<std::string>([this](const std::string& path) {
          clip_ = AudioClip::Load(path);
          if (!clip_) Log::Warning("sound \"" + path + "\" was not found; the speaker has no clip");
        }));
  // Goes through the setter so that a value from a template is clamped as well: 1.5 becomes 1.
  visit("volume", SetField<float>([this](float volume) { SetVolume(volume); }));
  visit("loop", loop_);
  visit("mute", mute_);
  visit("pitch", pitch_);
  visit("playOnAwake", playOnAwake_);
  visit("crossFade", SetField<float>([this](float seconds) { SetCrossFade(seconds); }));
}

void AudioSource::OnEnable() {
  // Play when created: once, the first time the source comes alive enabled.
  if (playOnAwake_ && !awakePlayed_) Play();
  // Set even when nothing was played, so turning playOnAwake on later does not start the clip at
  // the next enabling.
  awakePlayed_ = true;
}

void AudioSource::OnDisable() {
  StopAll();
}

}  // namespace engine
