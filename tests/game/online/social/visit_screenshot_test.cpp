// The visit as the player sees it: the window's question in English and in Arabic, and the arrival in a
// friend's main room with the friend's pet, dressed, beside the player's.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_random.h"
#include "game/items/catalogue/item_db.h"
#include "game/online/social/visiting.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Draws the visit into an offscreen backend and compares the picture with stored references.
// OpenIn sets the language, starts the runtime on the backend, opens a scene and waits out the
// fade; VisitWindow builds on it by opening the question for one friend. The language, the item
// catalogue and the visited save are shared state that outlives a test, so TearDown puts them back
// before the base fixture shuts down.
class VisitScreenshot : public engine::testing::OnSmallScreen<HouseFixture> {
 protected:
  void SetUp() override {
    OnSmallScreen::SetUp();
    ResetRunRandom(52);
    ItemDB::Catalogue().Load(engine::testing::ReadSourceFile("content/items/catalogue.json"));
  }
  void TearDown() override {
    DataVisitorInitialization::ClearVisitedSave();
    ItemDB::Catalogue().Clear();
    CurrentLanguage::Change("English");
    Lenguajes::lenguaje() = "English";
    OnSmallScreen::TearDown();
  }
  engine::SdlRenderBackend& OpenIn(const char* language, const char* scene) {
    // The language is held in two places, and both must be set before the scene opens so that its
    // texts agree.
    CurrentLanguage::Change(language);
    Lenguajes::lenguaje() = language;
    auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    // The reference returned at the end refers to the backend handed to Start, so callers may use
    // it only while that backend is kept alive.
    engine::SdlRenderBackend* sdl = backend.get();
    Start(std::move(backend));
    Open(scene);
    WaitForFade();
    return *sdl;
  }
  engine::SdlRenderBackend& VisitWindow(const char* language) {
    engine::SdlRenderBackend& sdl = OpenIn(language, "Room1");
    runtime->FindObjectOfType<Visiting>()->PreparaVisita("bea", "Mochi");
    runtime->RunFrames(2);
    return sdl;
  }
};

TEST_F(VisitScreenshot, TheVisitWindowInEnglish) {
  EXPECT_TRUE(engine::testing::MatchesReference(VisitWindow("English"), "visit_window_english"));
}

TEST_F(VisitScreenshot, TheVisitWindowInArabic) {
  EXPECT_TRUE(engine::testing::MatchesReference(VisitWindow("Arabic"), "visit_window_arabic"));
}

TEST_F(VisitScreenshot, ArrivingInAFriendsRoomWithBothPets) {
  // The save must be in place before Room51 opens. It names no main room, since the test opens the
  // scene directly instead of going through the visit action.
  DownloadVisitedSave({{"username", "bea"},
                       {"PetName", "Mochi"},
                       {"Color", 5},
                       {"Ojos", 53},
                       {"Sombrero", 400},
                       {"Top", 421},
                       {"room1Items", {29, 30}},
                       {"room1Positions", {{{"x", -1.6}, {"y", 0.8}}, {{"x", 1.4}, {"y", 0.9}}}}});
  // The download's meeting flag holds the visited pet where it stands until the visit action.
  GameManager::Current().estaSaludandoVisita = true;
  engine::SdlRenderBackend& sdl = OpenIn("English", "Room51");
  runtime->RunFrames(3);
  EXPECT_TRUE(engine::testing::MatchesReference(sdl, "visit_arrival"));
}

}  // namespace
}  // namespace game
