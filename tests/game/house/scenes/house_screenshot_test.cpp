// Three rooms and a garden as the player sees them, with the header filled, against reference pictures.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/header_counters.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/item_db.h"
#include "tests/game/house/house_fixture.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

using HouseScreenshotTest = engine::testing::OnSmallScreen<HouseFixture>;

// Draws the scenes offscreen, one runtime after another, and compares the pixels. The header is
// filled by direct calls instead of from a save, so its numbers in the pictures are the ones given
// below.
TEST_F(HouseScreenshotTest, RoomsAndAGardenLookAsDrawn) {
  const std::pair<const char*, const char*> cases[] = {{"Room1", "house_room1"},
                                                       {"Room7", "house_room7"},
                                                       {"Igloo", "house_igloo"},
                                                       {"Room10", "house_garden1"}};
  for (const auto& [scene, reference] : cases) {
    SCOPED_TRACE(scene);
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    // The plain pointer is taken before the backend is moved into Start, because the picture is
    // read through it afterwards. It must not be used once the runtime is reset.
    engine::SdlRenderBackend* sdl = backend.get();
    ASSERT_NE(sdl, nullptr);
    Start(std::move(backend));
    Open(scene);
    engine::GameObject* canvas = runtime->FindWithTag("Canvas");
    ASSERT_NE(canvas, nullptr);
    // By position: 12'500 coins, 340 premium coins, 1'250 cookies, level 12 and 4'200 of 16'900
    // points. This goes before LevelNames, which reads the level from the text written here.
    ActualizaStatsUI(FindHeaderTexts(*canvas), {12'500, 340, 1'250, 12, 4'200, 16'900});
    LevelNames(*canvas, nullptr);
    runtime->RunFrames(2);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference)) << reference;
    // Ends this scene's runtime before the next pass starts one with a new backend.
    runtime.reset();
  }
}

// The room list at level 4 over the dimmed room: padlocks on the rooms still locked only.
TEST_F(HouseScreenshotTest, TheRoomListLooksAsDrawn) {
  SAVEDATA save = StoredRecord();
  save.Nivel = 4;
  // Stored before the scene opens, since the level is taken from the save at start-up.
  StoreSave(save);
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  Open("Room1");
  Tap("RoomListButton");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "house_room_list"));
  runtime.reset();
}

// A garden as its save left it: the saved hedge and lawn, two trophies standing on the lawn and the
// plots of garden 3.
TEST_F(HouseScreenshotTest, AGardenRestoredFromTheSaveLooksAsDrawn) {
  std::ifstream in(std::string(PETHOUSE_SOURCE_DIR) + "/content/items/catalogue.json");
  std::stringstream catalogue;
  catalogue << in.rdbuf();
  // The catalogue is shared by the whole process and must be filled before the scene restores
  // items 29 and 31 by number.
  ItemDB::Catalogue().Load(catalogue.str());
  SAVEDATA save;
  save.Color = 8;
  save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
  save.Jardin3 = true;
  // Items and positions are parallel lists: 29 stands at (-1.6, -1.2) and 31 at (1.7, -1.0).
  save.Room(22)->Items = {29, 31};
  save.Room(22)->Positions = {{-1.6f, -1.2f}, {1.7f, -1.0f}};
  *save.Wallpaper(22) = 97;
  *save.Floor(22) = 85;
  // Plot 13 is one of the plots 11 to 15, which go with Jardin3; that unlock is set above.
  save.Plot(13)->Status = true;
  // Written the way the game reads it back, as JSON encrypted with the game's data key, and before
  // Start.
  GameServices::Prefs().SetString(kSaveDataKey,
                                  EncryptToHexText(WriteSaveJson(save), GameSettings::DataKey()));
  auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  Open("Room22");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "house_garden3_restored"));
  runtime.reset();
  // Emptied again so that later tests in the same process do not inherit the items.
  ItemDB::Catalogue().Clear();
}

}  // namespace
}  // namespace game
