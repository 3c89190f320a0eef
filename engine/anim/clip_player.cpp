/*
 * Play makes a clip current and applies its first pose, then Update advances the time by the
 * scaled frame time and writes the curves' values to the objects they name. When a clip that does
 * not loop runs out, its end pose is applied and the queued clip takes over. The raw clip pointers
 * refer to clips owned by clips_, from which nothing is removed.
 */
#include "engine/anim/clip_player.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/base/log.h"
#include "engine/core/field_table.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time_state.h"

namespace engine {

// Null is dropped here, so FindClip can dereference each entry.
void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (clip) clips_.push_back(std::move(clip));
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
  for (const auto& clip : clips_)
    if (name.empty() || clip->name() == name) return clip.get();
  return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
  const AnimationClip* clip = FindClip(name);
  if (!clip) {
    // An empty name fails only when the list is empty, which is no mistake for a player set to
    // start automatically, so it stays silent.
    if (!name.empty())
      Log::Warning("no clip \"" + std::string(name) + "\" on \"" + gameObject().name() + "\"");
    return false;
  }
  current_ = last_ = clip;
  queued_ = nullptr;
  time_ = 0;
  Apply(*clip, 0);
  return true;
}

void ClipPlayer::Stop() {
  current_ = queued_ = nullptr;
  time_ = 0;
}

void ClipPlayer::PlayQueued(std::string_view name) {
  const AnimationClip* clip = FindClip(name);
  if (!clip) return;
  if (!current_) {
    Play(clip->name());
    return;
  }
  // There is one slot, so a later call replaces the earlier one. Update takes it up only when a
  // clip that does not loop ends.
  queued_ = clip;
}

const AnimationClip* ClipPlayer::Shown() const {
  if (current_) return current_;
  if (last_) return last_;
  return clip();
}

void ClipPlayer::Sample() {
  if (const AnimationClip* clip = Shown()) Apply(*clip, clip->LocalTime(time_));
}

void ClipPlayer::Apply(const AnimationClip& clip, float localTime) {
  GameObject& owner = gameObject();
  for (const AnimationCurve& curve : clip.curves()) {
    Transform* target = curve.path.empty() ? &owner.transform() : owner.transform().Find(curve.path);
    // A path that finds no living object skips that curve and leaves the others working.
    if (!target || !target->gameObject().IsAlive()) continue;
    curve.binding->set(target->gameObject(), curve.Sample(localTime));
  }
}

void ClipPlayer::Start() {
  if (playAutomatically_ && !current_) Play();
}

void ClipPlayer::Update() {
  if (!current_) return;
  time_ += Time::deltaTime() * speed_;
  const AnimationClip& clip = *current_;
  // A negative speed ends the clip below 0. With length 2, time 1.95 and a step of 0.1, the time
  // becomes 2.05 and the pose at 2 is applied.
  if (!clip.loop() && (time_ >= clip.length() || time_ < 0)) {
    Apply(clip, time_ < 0 ? 0 : clip.length());
    current_ = nullptr;
    if (const AnimationClip* next = std::exchange(queued_, nullptr)) Play(next->name());
    return;
  }
  Apply(clip, clip.LocalTime(time_));
}

void ClipPlayer::VisitFields(FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("clips", [this](const nlohmann::json& value) {
    if (!value.is_array()) return false;
    for (const nlohmann::json& entry : value) {
      // Caught per entry, so a broken clip does not cost the rest of the list.
      try {
        AddClip(entry.is_string() ? AnimationClip::Load(entry.get<std::string>())
                                  : AnimationClip::FromJson(entry));
      } catch (const std::exception& e) {
        Log::Error(std::string("a clip of the clip player is broken: ") + e.what());
      }
    }
    return true;
  });
  visit("playAutomatically", playAutomatically_);
  visit("speed", speed_);
}

}  // namespace engine
