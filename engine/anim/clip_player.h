// A one-clip-at-a-time animation: plays a clip of its list by name on game time, queues the next one
// after it, and can be set to a time and applied once without playing.
//
// {"type": "Animation", "clips": [<clip JSON or a clip's resource path>, ...], "playAutomatically": true}
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class AnimationClip;

class ClipPlayer final : public Behaviour {
 public:
  ClipPlayer() = default;
  ClipPlayer(const ClipPlayer& other) = default;

  void AddClip(std::shared_ptr<const AnimationClip> clip);
  const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }
  // The first clip of the list: the one Play() without a name plays.
  const AnimationClip* clip() const { return clips_.empty() ? nullptr : clips_.front().get(); }
  const AnimationClip* FindClip(std::string_view name) const;

  // From its start; an empty name plays the first clip. False (nothing changes) for a name not in the list.
  bool Play(std::string_view name = {});
  void Stop();
  // After the clip now playing has ended (at once when none plays).
  void PlayQueued(std::string_view name);
  bool isPlaying() const { return current_ != nullptr; }
  const AnimationClip* playing() const { return current_; }

  // The time of the clip now playing (or the first one), in seconds; Sample applies it once.
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  void Sample();
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  void VisitFields(FieldVisitor& visit) override;
  void Start() override;
  void Update() override;

 private:
  const AnimationClip* Shown() const;
  void Apply(const AnimationClip& clip, float localTime);

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  const AnimationClip* current_ = nullptr;
  const AnimationClip* queued_ = nullptr;
  const AnimationClip* last_ = nullptr;  // what Sample applies when nothing plays
  float time_ = 0;
  float speed_ = 1;
  bool playAutomatically_ = true;
};

}  // namespace engine
