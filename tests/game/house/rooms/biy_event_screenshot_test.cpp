// The build-it-yourself event as the player sees it: the panel part way through the pieces, and the
// purchase panel's question for the room-34 door.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/package_archive.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item_db.h"
#include "tests/game/house/editor/chest_fixture.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Renders the event panel and its purchase question offscreen and compares each frame with a
// stored reference image. SetUp fixes the screen size, loads the banner package and starts the
// runtime on an SDL backend whose pointer the fixture keeps for the comparisons. The test then
// stores a save, opens the room, lets the piece quantities load and taps its way from one panel to
// the next, so the second image depends on the first tap having worked.
class BIYEventScreenshot : public ChestFixture {
 protected:
  void SetUp() override {
    // The final 0 keeps a video driver already set in the environment; the dummy one is only a
    // fallback.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(540, 960);
    ChestFixture::SetUp();
    ItemDB::bannerImg() = std::make_shared<engine::assets::Package>(
        "banner", 1,
        engine::assets::PackageArchive::FromFile(std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" /
                                                 "Android33" / "banner"));
    auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
    // Taken before the move into Start, after which the local pointer is empty.
    sdl_ = backend.get();
    ASSERT_NE(sdl_, nullptr);
    Start(std::move(backend));
    Lenguajes::lenguaje() = "English";
    DataTables::Current().rwItemX = "591225,592008";
    DataTables::Current().rwItemXE = "591227,591226,591228,591229";
    GameManager::Current().numItemsForReward = 4;
    GameManager::Current().RewardItemEnabled = false;
  }
  void TearDown() override {
    DataTables::Current().rwItemX.clear();
    DataTables::Current().rwItemXE.clear();
    ItemDB::bannerImg().reset();
    ChestFixture::TearDown();
    engine::Screen::SetSize(540, 960);
  }
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(BIYEventScreenshot, ThePanelPartWayAndTheDoorsPurchase) {
  SAVEDATA save = Furnished();
  save.tutorialHecho = true;
  save.cookieCoins = 40;
  // Five roofs exceed their target of 3, so the picture covers the capped total too: 3 + 2 + 1 + 0
  // = 6 of 11.
  for (auto [piece, held] : {std::pair{591227, 5}, std::pair{591226, 2}, std::pair{591228, 1}}) {
    save.misItems.push_back(piece);
    save.miCantidadItems.push_back(held);
  }
  save.containedInventory.resize(save.misItems.size());
  StoreSave(save);
  EmptyInventories();
  OpenRoom("Room1");
  PassTime(2.1);
  runtime->RunFrames(2);
  Tap("BIYButton");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "biy_event_panel"));
  engine::Transform* buy = FindAny("PanelBIY")->transform().Find("BuyButton");
  ASSERT_NE(buy, nullptr);
  TapObject(buy->gameObject());
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl_, "biy_event_purchase"));
}

}  // namespace
}  // namespace game
