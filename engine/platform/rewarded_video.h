// Rewarded videos: the device's ad service, reached only through this interface. The platform (or the
// game's own local stand-in, or a test) installs the service; without one the device has none.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

enum class AdOutcome { kFinished, kSkipped, kFailed };

std::string_view AdOutcomeName(AdOutcome outcome);

class RewardedVideo {
 public:
  using Done = std::function<void(AdOutcome)>;
  virtual ~RewardedVideo() = default;
  virtual bool IsSupported() const = 0;
  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool IsReady(std::string_view placementId) const = 0;
  // Plays the placement; `done` is called once with how it ended (failed at once when it cannot play).
  virtual void Show(std::string_view placementId, Done done) = 0;
};

// The installed service; a service that is not supported and never ready when none is installed.
RewardedVideo& RewardedVideos();
// nullptr removes the installed one (a fresh process has none).
void SetRewardedVideos(std::shared_ptr<RewardedVideo> service);

}  // namespace engine
