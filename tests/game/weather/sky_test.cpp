// The sky band's drift and wrap.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/weather/move_sky_left.h"

namespace game {
namespace {

TEST(MoveSkyLeftTest, APictureAtTheFarPointWrapsInTheSameFrameAndTheSecondTakesTheFirstsHeight) {
  engine::Runtime runtime(std::make_unique<engine::ManualClock>(0.1));
  engine::GameObject& first = runtime.CreateObject("Sky1");
  engine::GameObject& second = runtime.CreateObject("Sky2");
  first.transform().SetPosition({-20, 3, 1});
  // Starts beyond the limit and with another height and depth than the first, so the checks can
  // tell copied values from kept ones. Its 5 units of overshoot are dropped: it restarts at 20 and
  // ends at 19.8, level with the first.
  second.transform().SetPosition({-25, -7, 9});
  auto& drift = runtime.CreateObject("Drift").AddComponent<MoveSkyLeft>();
  drift.objetoAMover = &first;
  drift.objeto2AMover = &second;
  drift.velocidad = 2;
  // The limit is inclusive, since the first picture starts exactly on it and still wraps.
  drift.distanciaMaximaX = -20;
  drift.spawnPointX = 20;
  runtime.Step();
  EXPECT_FLOAT_EQ(first.transform().position().x, 19.8f);  // wrapped, then moved by 2 x 0.1
  EXPECT_FLOAT_EQ(first.transform().position().y, 3);
  EXPECT_FLOAT_EQ(second.transform().position().x, 19.8f);
  EXPECT_FLOAT_EQ(second.transform().position().y, 3);
  EXPECT_FLOAT_EQ(second.transform().position().z, 1);
  runtime.Step();
  EXPECT_FLOAT_EQ(first.transform().position().x, 19.6f);  // past the wrap it only drifts
}

}  // namespace
}  // namespace game
