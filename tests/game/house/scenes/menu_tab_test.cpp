// The dock tab: each tap flips its picture, and two taps bring it back.
#include "game/house/scenes/menu_tab.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace game {
namespace {

// Builds a bare tab with an animator and one child picture, once for each of the two opening
// calls, and checks that the first call shows the picture and the second hides it.
TEST(MenuTabTest, OpeningTwiceReturnsTheTabToItsFirstState) {
  for (const bool visited : {false, true}) {
    SCOPED_TRACE(visited ? "visited dock" : "own dock");
    engine::Runtime runtime;
    engine::GameObject& dock = runtime.CreateObject("DockTab");
    dock.AddComponent<engine::Animator>();
    auto& tab = dock.AddComponent<MenuTab>();
    engine::GameObject& img = runtime.CreateObject("Img", &dock.transform());
    // Starts hidden, so a first tap that did nothing would fail the check.
    img.SetActive(false);
    runtime.Step();
    ASSERT_NE(tab.itemAnimator.Get(), nullptr);
    visited ? tab.OpenTabV() : tab.OpenTab();
    EXPECT_TRUE(img.activeSelf());
    visited ? tab.OpenTabV() : tab.OpenTab();
    EXPECT_FALSE(img.activeSelf());
  }
}

}  // namespace
}  // namespace game
