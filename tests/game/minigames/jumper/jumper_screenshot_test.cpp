// The jumper's screens against reference pictures: the menu on a locked character, a run with its
// bonus label, the game-over layer and the statistics screen.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/sdl_render_backend.h"
#include "engine/store/preference_store.h"
#include "game/core/state/game_services.h"
#include "game/minigames/jumper/zlp_game_controller.h"
#include "game/minigames/jumper/zlp_player.h"
#include "tests/game/minigames/jumper/jumper_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

using JumperScreens = engine::testing::OnSmallScreen<JumperFixture>;

TEST_F(JumperScreens, MenuRunGameOverAndStatistics) {
  GameServices::Prefs().SetFloat("Tokens", 3.5f);
  GameServices::Prefs().SetInt("LongestDistance", 9);
  auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  OpenMenu();
  Tap("ButtonPrevious");  // the chick, locked
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "jumper_menu_locked"));
  Tap("ButtonStatistics");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "jumper_statistics"));

  OpenGame();
  ASSERT_TRUE(JumpToNextColumn());
  runtime->RunFrames(20);  // the bonus label up
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "jumper_run_bonus"));
  engine::SendOperation(Player().gameObject(), "Die");
  ASSERT_TRUE(Until([&] { return Controller().isGameOver; }, 60));
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "jumper_game_over"));
  runtime.reset();
}

}  // namespace
}  // namespace game
