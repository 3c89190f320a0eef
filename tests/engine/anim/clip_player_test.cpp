// The one-clip animation: playing a clip by name on game time, a non-looping clip holding its end and
// giving way to the queued one, a time set and applied once, and the playback speed.
#include "engine/anim/clip_player.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace {

std::shared_ptr<engine::AnimationClip> Slide(const char* name, float length, bool loop, float to) {
  return engine::AnimationClip::FromJson(nlohmann::json{
      {"name", name},
      {"length", length},
      {"loop", loop},
      {"curves", {{{"path", "Body"}, {"property", "localPosition.x"}, {"keys", {{0, 0}, {length, to}}}}}}});
}

class ClipPlayerTest : public ::testing::Test {
 protected:
  ClipPlayerTest() : runtime(std::make_unique<engine::ManualClock>(0.1)) {
    engine::GameObject& owner = runtime.CreateObject("Owner");
    body = &runtime.CreateObject("Body", &owner.transform()).transform();
    clips = &owner.AddComponent<engine::ClipPlayer>();
    clips->AddClip(Slide("Loop", 1, true, 10));
    clips->AddClip(Slide("Once", 0.5f, false, -5));
  }
  float X() const { return body->localPosition().x; }

  engine::Runtime runtime;
  engine::Transform* body = nullptr;
  engine::ClipPlayer* clips = nullptr;
};

TEST_F(ClipPlayerTest, TheFirstClipPlaysByItselfAndLoops) {
  runtime.RunFrames(6);  // started and stepped in the first frame: 0.6 s
  EXPECT_TRUE(clips->isPlaying());
  EXPECT_NEAR(X(), 6, 0.01f);
  runtime.RunFrames(7);
  EXPECT_LT(X(), 5);  // wrapped past the end
}

TEST_F(ClipPlayerTest, AClipThatEndsHoldsItsLastKeyAndTheQueuedOneFollows) {
  runtime.RunFrames(1);
  ASSERT_TRUE(clips->Play("Once"));
  clips->PlayQueued("Loop");
  EXPECT_EQ(clips->playing()->name(), "Once");
  runtime.RunFrames(5);
  EXPECT_EQ(clips->playing()->name(), "Loop");
  EXPECT_FALSE(clips->Play("Missing"));
  EXPECT_EQ(clips->playing()->name(), "Loop");
  clips->Stop();
  runtime.RunFrames(3);
  EXPECT_FALSE(clips->isPlaying());
}

TEST_F(ClipPlayerTest, ATimeSetIsAppliedOnceAndTheSpeedScalesPlayback) {
  runtime.RunFrames(1);
  clips->Stop();
  clips->SetTime(0.25f);
  clips->Sample();
  EXPECT_FLOAT_EQ(X(), 2.5f);
  clips->Play("Loop");
  clips->SetSpeed(0);
  runtime.RunFrames(5);
  EXPECT_FLOAT_EQ(X(), 0);
  clips->SetSpeed(2);
  runtime.RunFrames(2);
  EXPECT_NEAR(X(), 4, 0.01f);
}

}  // namespace
