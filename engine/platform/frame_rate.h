// The frame-rate target the frame loop paces itself to.
#pragma once

namespace engine {

class FrameRate {
 public:
  static constexpr int kDefaultTarget = 60;
  static int Target();
  // Values below 1 restore the default.
  static void SetTarget(int framesPerSecond);
};

}  // namespace engine
