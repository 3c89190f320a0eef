// The fade overlay: opaque at start, uncovering at its speed, covering again after BeginFade(1), drawn
// over everything while it shows.
#include "game/core/scenes/fading.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/render_system.h"
#include "engine/time/time_state.h"

namespace game {
namespace {

TEST(FadingTest, StartsOpaqueUncoversAndCoversAgainOnBeginFade) {
  engine::Runtime runtime;
  auto& render = runtime.AddSystem<engine::RenderSystem>();
  runtime.RegisterScene("Title", [](engine::Scene& scene) {
    scene.CreateObject("GameController").AddComponent<Fading>().interfaceColor =
        engine::Color(0.9f, 0.8f, 0.7f);
  });
  runtime.LoadScene("Title");
  runtime.RunFrames(2);  // built in the first, drawn from the second
  Fading& fading = *runtime.FindObjectOfType<Fading>();
  ASSERT_FALSE(render.lastFrame().commands.empty());
  const engine::DrawCommand* top = &render.lastFrame().commands.back();
  EXPECT_EQ(top->label, "overlay");
  EXPECT_EQ(top->bounds, (engine::Rect{0, 0, 540, 960}));
  EXPECT_GT(top->color.a, 0.9f);

  runtime.RunFrames(10);
  const float step = engine::Time::deltaTime();
  // Ten frames and the first drawn one; at 0.8 per second the screen is clear after 1.25 s.
  EXPECT_NEAR(fading.alpha, 1 - 11 * step * 0.8f, 1e-4f);
  runtime.RunFrames(100);
  EXPECT_EQ(fading.alpha, 0);
  for (const auto& command : render.lastFrame().commands) EXPECT_NE(command.label, "overlay");

  EXPECT_FLOAT_EQ(fading.BeginFade(1), 0.8f);
  runtime.RunFrames(10);
  EXPECT_NEAR(fading.alpha, 10 * step * 0.8f, 1e-4f);
  runtime.RunFrames(100);
  EXPECT_EQ(fading.alpha, 1);
  ASSERT_FALSE(render.lastFrame().commands.empty());
  top = &render.lastFrame().commands.back();
  EXPECT_EQ(top->label, "overlay");
  EXPECT_EQ(top->color, engine::Color(0.9f, 0.8f, 0.7f, 1));
}

}  // namespace
}  // namespace game
