// The rocket runner's screens against reference pictures: the start panel, a run with rocks, an enemy
// and the shield bubble, and the game-over panel.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/sdl_render_backend.h"
#include "game/minigames/rocket/rocket_manager.h"
#include "game/minigames/rocket/rocket_ship.h"
#include "tests/game/minigames/rocket/rocket_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

using RocketScreens = engine::testing::OnSmallScreen<RocketFixture>;

// One runtime passes through all three pictures in order, so every picture depends on the frames
// run before it, and changing a frame count changes what the later ones show.
TEST_F(RocketScreens, StartRunWithABubbleAndGameOver) {
  auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
  // Taken before the backend is moved into Start, because the comparisons below still need to
  // reach it.
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  OpenRocket();
  runtime->RunFrames(10);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "rocket_start"));
  StartPlaying();
  for (int i = 0; i < 150; ++i) Pilot(false);
  ASSERT_NE(Ship(), nullptr);
  // Placed right on the ship so that they touch; the bubble must be on within the next 20 frames,
  // or the run picture would lack it.
  Place("Rocket/Templates/PowerUp", Ship()->transform().position());
  Place("Rocket/Templates/Enemy", {2.2f, 0, 0});
  for (int i = 0; i < 20; ++i) Pilot(false);
  ASSERT_NE(Ship(), nullptr);
  ASSERT_TRUE(Ship()->powerUpOn);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "rocket_run"));
  Hold(false);
  ASSERT_TRUE(Until([&] { return FindAny("PanelGameOver")->activeSelf(); }, 900));
  runtime->RunFrames(30);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "rocket_game_over"));
}

}  // namespace
}  // namespace game
