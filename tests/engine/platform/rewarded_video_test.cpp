// Without an installed service the device has no rewarded videos: nothing is ready and a play fails at
// once; an installed one is reached until it is removed.
#include "engine/platform/rewarded_video.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace engine {
namespace {

class FinishingService final : public RewardedVideo {
 public:
  bool IsSupported() const override { return true; }
  void Initialize(std::string_view, bool) override {}
  bool IsReady(std::string_view) const override { return true; }
  void Show(std::string_view, Done done) override { done(AdOutcome::kFinished); }
};

TEST(RewardedVideo, NoServiceMeansNoAdsAndAPlayFailsAtOnce) {
  SetRewardedVideos(nullptr);
  EXPECT_FALSE(RewardedVideos().IsSupported());
  EXPECT_FALSE(RewardedVideos().IsReady("rewardedVideo"));
  std::optional<AdOutcome> outcome;
  RewardedVideos().Show("rewardedVideo", [&](AdOutcome o) { outcome = o; });
  EXPECT_EQ(outcome, AdOutcome::kFailed);
  EXPECT_EQ(AdOutcomeName(AdOutcome::kSkipped), "skipped");
}

TEST(RewardedVideo, TheInstalledServiceIsReachedUntilRemoved) {
  SetRewardedVideos(std::make_shared<FinishingService>());
  std::optional<AdOutcome> outcome;
  RewardedVideos().Show("rewardedVideo", [&](AdOutcome o) { outcome = o; });
  EXPECT_EQ(outcome, AdOutcome::kFinished);
  SetRewardedVideos(nullptr);
  EXPECT_FALSE(RewardedVideos().IsSupported());
}

}  // namespace
}  // namespace engine
