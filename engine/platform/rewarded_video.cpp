/*
 * Holds one shared service pointer and hands out a reference to its target, or to a built-in
 * service that plays nothing while the pointer is empty. Callers therefore need no null check.
 */
#include "engine/platform/rewarded_video.h"

#include <utility>

namespace engine {
namespace {

class NoRewardedVideo final : public RewardedVideo {
 public:
  bool IsSupported() const override { return false; }
  void Initialize(std::string_view /*gameId*/, bool /*testMode*/) override {}
  bool IsReady(std::string_view /*placementId*/) const override { return false; }
  void Show(std::string_view /*placementId*/, Done done) override {
    // The callback runs before Show returns, so a caller must be ready for it by then.
    if (done) done(AdOutcome::kFailed);
  }
};

std::shared_ptr<RewardedVideo>& Installed() {
  static std::shared_ptr<RewardedVideo> installed;
  return installed;
}

}  // namespace

std::string_view AdOutcomeName(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::kFinished:
      return "finished";
    case AdOutcome::kSkipped:
      return "skipped";
    case AdOutcome::kFailed:
      break;
  }
  return "failed";
}

RewardedVideo& RewardedVideos() {
  static NoRewardedVideo none;
  // The reference carries no ownership: once SetRewardedVideos swaps the service, it stays valid
  // only if someone else still holds the old one.
  if (const std::shared_ptr<RewardedVideo>& service = Installed()) return *service;
  return none;
}

void SetRewardedVideos(std::shared_ptr<RewardedVideo> service) {
  Installed() = std::move(service);
}

}  // namespace engine
