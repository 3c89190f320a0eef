// Gardens as the player sees them, against reference pictures: the young plant in its three looks, grown
// plants with their fruit, a ten-plot garden, a friend's garden, the clock and the clouds, the plot panels
// of a five- and a ten-plot garden, and the question before a removal.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sdl_render_backend.h"
#include "tests/game/garden/garden_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

using namespace std::chrono;

// Each test fills a save, stores it (and leaves a friend's save with Visit when one is needed) and
// only then calls Show, because the garden is restored from those saves as its scene opens. The
// frame is then matched against a named reference picture.
class GardenScreenshot : public engine::testing::OnSmallScreen<GardenFixture> {
 protected:
  // The garden drawn by the pixel back end, panned as the player pans it to see its plots.
  engine::SdlRenderBackend* Show(std::string_view scene, float cameraX) {
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    // The plain pointer is taken before the move, since the unique pointer is empty once Start
    // owns the back end. Callers only borrow it and check it for null.
    engine::SdlRenderBackend* sdl = backend.get();
    Start(std::move(backend));
    OpenGarden(scene);
    engine::Transform& camera = engine::Camera::main()->transform();
    // Only x changes, so the camera keeps its height and depth. The frames after it draw the
    // panned view; without them the picture would still show the old position.
    camera.SetPosition({cameraX, camera.position().y, camera.position().z});
    runtime->RunFrames(2);
    return sdl;
  }
};

// The ages sit between the steps the road test checks for an apple seed: sprout from 0 hours,
// second look by 6, third by 9, grown by 13. So 1, 7 and 10 hours give one look each.
TEST_F(GardenScreenshot, TheYoungPlantInItsThreeLooks) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 1h);
  Planted(save, 2, kSunflower, Now() - 7h);
  Planted(save, 3, kCarrot, Now() - 10h);
  StoreSave(save);
  engine::SdlRenderBackend* sdl = Show("Room10", 3.6f);
  ASSERT_NE(sdl, nullptr);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "garden_young_plants"));
}

// Stored fruit flags show on this restore, while fruit newly drawn by it stays hidden until the
// next, so the random draws do not alter the picture.
TEST_F(GardenScreenshot, GrownPlantsWithTheirFruit) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 20h, {true, true, false, true, true});
  Planted(save, 2, kSunflower, Now() - 20h, {true, false, true, false, false});
  Planted(save, 3, kCarrot, Now() - 20h, {false, true, true, true, false});
  StoreSave(save);
  engine::SdlRenderBackend* sdl = Show("Room10", 3.6f);
  ASSERT_NE(sdl, nullptr);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "garden_tree_with_fruit"));
}

TEST_F(GardenScreenshot, ATenPlotGarden) {
  SAVEDATA save = PetWith();
  save.Jardin5 = true;
  const int plants[] = {kAppleTree, kSunflower, kCarrot, 32004, 32013};
  // Every third plot stays empty (33, 36 and 39). Odd k is 30 hours old with both fruit flags set,
  // even k 7 hours old with only the second: k = 3 puts 32004 on plot 34 with two fruits.
  for (int k = 0; k < 10; ++k)
    if (k % 3 != 2) Planted(save, 31 + k, plants[k % 5], Now() - hours(k % 2 ? 30 : 7), {k % 2 == 1, true});
  StoreSave(save);
  engine::SdlRenderBackend* sdl = Show("Room32", 4.4f);
  ASSERT_NE(sdl, nullptr);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "garden_ten_plots"));
}

TEST_F(GardenScreenshot, AFriendsGarden) {
  StoreSave(PetWith());
  SAVEDATA friendSave = PetWith();
  friendSave.Jardin3 = true;
  Planted(friendSave, 11, 32004, Now() - 40h, {true, true, true, true, true});
  Planted(friendSave, 12, kAppleTree, Now() - 9h);
  Planted(friendSave, 13, kSunflower, Now() - 15h, {false, true, false, true, false});
  Visit(friendSave);
  engine::SdlRenderBackend* sdl = Show("Garden3Visitor", 3.6f);
  ASSERT_NE(sdl, nullptr);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "garden_visited"));
}

// Clouds drift with running time, so changing the number of frames Show runs would move them in
// this picture.
TEST_F(GardenScreenshot, TheClockAndTheClouds) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 20h, {true, false, true, false, false});
  StoreSave(save);
  engine::SdlRenderBackend* sdl = Show("Room10", 0);
  ASSERT_NE(sdl, nullptr);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "garden_clock_and_clouds"));
}

// One save serves both gardens: plots 1 to 5 belong to Room10, 31 and up to Room32.
TEST_F(GardenScreenshot, ThePlotPanelsOfAFiveAndATenPlotGarden) {
  SAVEDATA save = PetWith();
  save.Jardin5 = true;
  Planted(save, 1, kAppleTree, Now() - 3h - 30min);
  Planted(save, 2, kSunflower, Now() - 20h);
  Planted(save, 4, kCarrot, Now() - 9h - 15min);
  Planted(save, 31, kSunflower, Now() - 11h);
  Planted(save, 32, 32004, Now() - 30h);
  Planted(save, 34, kAppleTree, Now() - 10min);
  StoreSave(save);
  const std::pair<const char*, const char*> gardens[] = {{"Room10", "garden_plot_panel_five"},
                                                         {"Room32", "garden_plot_panel_ten"}};
  for (const auto& [scene, reference] : gardens) {
    SCOPED_TRACE(scene);
    engine::SdlRenderBackend* sdl = Show(scene, 0);
    ASSERT_NE(sdl, nullptr);
    Tap("PlotPanelButton");
    runtime->RunFrames(2);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference));
    // Ends this run before the next Show starts another; sdl must not be used after it.
    runtime.reset();
  }
}

// The tree is grown, so the question also mentions the bonsai, which a young plant's does not.
TEST_F(GardenScreenshot, TheQuestionBeforeARemoval) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 20h);
  StoreSave(save);
  engine::SdlRenderBackend* sdl = Show("Room10", 0);
  ASSERT_NE(sdl, nullptr);
  Tap("PlotPanelButton");
  TapUnder("SlotDirtPlot1", "BotonEliminarArbol");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "garden_removal_question"));
}

}  // namespace
}  // namespace game
