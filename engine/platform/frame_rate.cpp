// Frame-rate target, shared by the game and the frame loop.
#include "engine/platform/frame_rate.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> target{FrameRate::kDefaultTarget};

}  // namespace

int FrameRate::Target() {
  return target.load();
}

void FrameRate::SetTarget(int framesPerSecond) {
  target.store(framesPerSecond < 1 ? kDefaultTarget : framesPerSecond);
}

}  // namespace engine
