// The local stand-in for the device's rewarded videos: no ad network is reached and no ad is shown. Its
// "video" is a short clip the game draws itself over the active scene (a card with a turning glow, a
// bouncing picture, a count-down and a close control), ready after a pretend load. It finishes when it
// runs out and is skipped when closed early; tests script what the next play does.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/platform/rewarded_video.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LocalAdClip final : public engine::RewardedVideo, public std::enable_shared_from_this<LocalAdClip> {
 public:
  static constexpr float kLoadSeconds = 1.5f;
  static constexpr float kClipSeconds = 5.0f;
  // What the next plays do: play the clip (a player finishes or closes it), never be ready, or end at
  // once with the scripted outcome.
  enum class Script { kPlay, kNotReady, kFinish, kSkip, kFail };

  bool IsSupported() const override { return true; }
  void Initialize(std::string_view gameId, bool testMode) override;
  bool IsReady(std::string_view placementId) const override;
  void Show(std::string_view placementId, Done done) override;

  void SetScript(Script script) { script_ = script; }
  bool Playing() const { return playing_; }
  // The game identifier of the last start (empty before), and whether it asked for test mode.
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }

 private:
  friend class AdClipPlayer;
  void Ended(engine::AdOutcome outcome);

  Script script_ = Script::kPlay;
  std::string gameId_;
  bool testMode_ = false;
  bool initialized_ = false;
  double readyAt_ = 0;
  bool playing_ = false;
  Done done_;
};

// The clip on its own canvas; it ends itself and tells the stand-in how.
class AdClipPlayer : public engine::Behaviour {
 public:
  std::weak_ptr<LocalAdClip> service;
  engine::Ref<engine::Image> glow, picture, progress;
  engine::Ref<engine::Text> countdown;

  void Update() override;
  void OnDestroy() override;
  void Close();
  float elapsed() const { return elapsed_; }

 private:
  void End(engine::AdOutcome outcome);
  float elapsed_ = 0;
  bool ended_ = false;
};

// Makes the stand-in the run's rewarded-video service and gives it.
std::shared_ptr<LocalAdClip> InstallLocalAdClip();

}  // namespace game
