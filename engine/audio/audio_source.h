// A speaker on an object: a clip played, looped, paused or stopped, and one-shots over it.
//
// It sounds only while enabled and its object shown: disabling or hiding it silences it at once, and
// enabling it again does not restart it. One-shots count as playing while they sound. With a cross-fade
// set, a clip change lets the old clip fade out over that time while the next Play fades in.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;

class AudioSource final : public Behaviour {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Another clip stops the one playing; the same clip changes nothing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }  // kept for callers; the mixer plays at one speed
  float crossFade() const { return crossFade_; }
  void SetCrossFade(float seconds) { crossFade_ = seconds > 0 ? seconds : 0; }  // 0 cuts at once
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // From the start of the clip; nothing while disabled or hidden.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // The clip once more over whatever plays; the volume is this source's times the scale, at most 1.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
  bool isPlaying() const;
  bool isPaused() const { return paused_; }

  // {"clip": "<resource path>", "volume", "loop", "mute", "pitch", "playOnAwake", "enabled"}
  void VisitFields(FieldVisitor& visit) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  AudioBackend* Backend() const;
  float EffectiveVolume(float scale = 1) const;
  // The main voice's volume, lowered while it fades in.
  float VoiceVolume() const;
  void StepFades(AudioBackend& backend, float seconds);
  void StopAll();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool awakePlayed_ = false;
  bool paused_ = false;
  AudioBackend::Voice voice_ = 0;
  struct OneShot {
    AudioBackend::Voice voice;
    float scale;
  };
  mutable std::vector<OneShot> oneShots_;
  float crossFade_ = 0;
  float fadeIn_ = -1;  // seconds into the main voice's fade-in; below 0 when it is not fading in
  struct FadeOut {
    AudioBackend::Voice voice;
    float from;
    float elapsed;
  };
  std::vector<FadeOut> fadingOut_;
};

}  // namespace engine
