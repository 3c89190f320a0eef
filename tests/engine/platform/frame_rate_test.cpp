// The frame-rate target starts at 60 and refuses nonsense.
#include "engine/platform/frame_rate.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameRate, DefaultsToSixtyAndRefusesNonPositiveTargets) {
  EXPECT_EQ(FrameRate::Target(), 60);
  FrameRate::SetTarget(30);
  EXPECT_EQ(FrameRate::Target(), 30);
  FrameRate::SetTarget(0);
  EXPECT_EQ(FrameRate::Target(), 60);
}

}  // namespace
}  // namespace engine
