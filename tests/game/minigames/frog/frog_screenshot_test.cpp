// The frog game's screens in two worlds, against reference pictures: the main menu, a run with the
// tongue out, the game-over menu and the shop.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sdl_render_backend.h"
#include "engine/store/preference_store.h"
#include "game/core/state/game_services.h"
#include "game/minigames/frog/game_controller.h"
#include "game/minigames/frog/player_control.h"
#include "tests/game/minigames/frog/frog_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

using FrogScreens = engine::testing::OnSmallScreen<FrogFixture>;

TEST_F(FrogScreens, MenuRunGameOverAndShopInTwoWorlds) {
  for (const char* world : {"FrogPond", "FrogCandy"}) {
    SCOPED_TRACE(world);
    const std::string name = std::string("frog_") + world + "_";
    GameServices::Prefs().SetString("FrogSelected", world);
    GameServices::Prefs().SetInt("Flies", 7);
    auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    engine::SdlRenderBackend* sdl = backend.get();
    ASSERT_NE(sdl, nullptr);
    Start(std::move(backend));
    OpenFrog();
    runtime->RunFrames(30);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, name + "menu"));
    Tap("ButtonPlay");
    ASSERT_TRUE(AimAndShoot());
    runtime->RunFrames(12);  // the tongue on its way to the platform
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, name + "run"));
    ASSERT_TRUE(Until([&] { return FindAny("MenuGameOver")->activeSelf(); }, 1500));
    runtime->RunFrames(60);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, name + "game_over"));
    Tap("ButtonGameOverShop");
    runtime->RunFrames(2);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, name + "shop"));
    runtime.reset();
  }
}

}  // namespace
}  // namespace game
