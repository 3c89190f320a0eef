// Gardens as the player sees them: the young plant in its three looks, a grown tree with its fruit, a
// ten-plot garden and a friend's garden, against reference pictures.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/sdl_render_backend.h"
#include "game/core/state/save_data_json.h"
#include "game/online/social/visited_home.h"
#include "tests/game/garden/garden_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

using namespace std::chrono;
using GardenScreenshot = engine::testing::OnSmallScreen<GardenFixture>;

// Drawn on the pixel back end: the scene opened from the stored save, a few frames, then compared.
#define EXPECT_GARDEN_LOOKS(scene, reference)                        \
  do {                                                               \
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);    \
    engine::SdlRenderBackend* sdl = backend.get();                   \
    ASSERT_NE(sdl, nullptr);                                         \
    Start(std::move(backend));                                       \
    OpenGarden(scene);                                               \
    runtime->RunFrames(2);                                           \
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference)); \
  } while (false)

TEST_F(GardenScreenshot, TheYoungPlantInItsThreeLooks) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 1h);
  Planted(save, 2, kSunflower, Now() - 7h);
  Planted(save, 4, kCarrot, Now() - 10h);
  StoreSave(save);
  EXPECT_GARDEN_LOOKS("Room10", "garden_young_plants");
}

TEST_F(GardenScreenshot, AGrownTreeWithItsFruit) {
  SAVEDATA save = PetWith();
  Planted(save, 1, kAppleTree, Now() - 20h, {true, true, false, true, true});
  Planted(save, 5, kSunflower, Now() - 20h, {true, false, true, false, false});
  StoreSave(save);
  EXPECT_GARDEN_LOOKS("Room10", "garden_tree_with_fruit");
}

TEST_F(GardenScreenshot, ATenPlotGarden) {
  SAVEDATA save = PetWith();
  save.Jardin5 = true;
  const int trees[] = {kAppleTree, kSunflower, kCarrot, 32004, 32013};
  for (int k = 0; k < 10; ++k)
    if (k % 3 != 2) Planted(save, 31 + k, trees[k % 5], Now() - hours(k % 2 ? 30 : 7), {k % 2 == 1, true});
  StoreSave(save);
  EXPECT_GARDEN_LOOKS("Room32", "garden_ten_plots");
}

TEST_F(GardenScreenshot, AFriendsGarden) {
  StoreSave(PetWith());
  SAVEDATA friendSave = PetWith();
  friendSave.Jardin3 = true;
  Planted(friendSave, 11, 32004, Now() - 40h, {true, true, true, true, true});
  Planted(friendSave, 13, kAppleTree, Now() - 9h);
  Planted(friendSave, 15, kSunflower, Now() - 15h, {false, true, false, true, false});
  DataVisitorInitialization::itemData() =
      std::make_shared<nlohmann::json>(nlohmann::json::parse(WriteSaveJson(friendSave)));
  EXPECT_GARDEN_LOOKS("Garden3Visitor", "garden_visited");
}

}  // namespace
}  // namespace game
