// A visited home of the game's staff wears its badge: the developer lists win over the artist list, and
// names are compared exactly. The ranking panel opens from the friend panel and closes again.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/button.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_random.h"
#include "game/online/social/staff_badge.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Opens house scenes and checks which badge objects are active for a visited owner, and that the
// ranking panel opens and closes. Each badge case sets the visited friend's name, puts a small
// save in place and opens Room51, where the objects are looked up by name. The screenshot fixture
// reuses this on a 540 by 960 screen, drawing into an offscreen backend whose picture is compared
// with a stored reference.
class StaffBadgeTest : public HouseFixture {
 protected:
  // Starts from the project's real settings and replaces just the two name lists, each a
  // comma-separated string, so the other settings keep their configured values.
  void UseLists(const std::string& developers, const std::string& artists) {
    nlohmann::json settings = nlohmann::json::parse(engine::testing::ReadSourceFile("config/settings.json"));
    settings["developerAccountNames"] = developers;
    settings["artistAccountNames"] = artists;
    GameSettings::Set(engine::Settings::FromJson(settings.dump()));
  }
  // False covers both an absent object and one that is present but not active, so a misspelt name
  // would also satisfy an EXPECT_FALSE.
  bool Shown(std::string_view name) {
    engine::GameObject* object = FindAny(name);
    return object && object->activeInHierarchy();
  }
};

TEST_F(StaffBadgeTest, TheOwnersNameChoosesTheBadge) {
  UseLists("Kiko,Both", "Pip,Both");
  struct Case {
    const char* owner;
    bool crown, star;
  };
  // "Both" stands in the two lists and gets the crown alone; "kiko" and "PIP" differ from a listed
  // name in case only and get nothing.
  const Case cases[] = {{"Kiko", true, false},  {"Pip", false, true},  {"Both", true, false},
                        {"kiko", false, false}, {"PIP", false, false}, {"Ann", false, false}};
  Start();
  for (const Case& c : cases) {
    GameManager::Current().visitedFriendUsername = c.owner;
    DownloadVisitedSave(SmallVisitedSave());
    Open("Room51");
    EXPECT_EQ(Shown("Corona"), c.crown) << c.owner;
    EXPECT_EQ(Shown("TextoDev"), c.crown) << c.owner;
    EXPECT_EQ(Shown("Estrellita"), c.star) << c.owner;
    EXPECT_EQ(Shown("TextoArtista"), c.star) << c.owner;
  }
  Open("Room1");
  EXPECT_EQ(FindAny("Corona"), nullptr) << "the own house wears no badge";
}

TEST_F(StaffBadgeTest, TheRankingPanelOpensFromTheFriendPanel) {
  Open("Room1");
  Tap("FriendsButton");
  EXPECT_FALSE(Shown("PanelLeaderBoard"));
  Tap("RankingButton");
  EXPECT_TRUE(Shown("PanelLeaderBoard"));
  EXPECT_TRUE(Shown("FamousTobble")) << "the mascot is among the famous pets";
  // Close is looked up under this panel, so a button of the same name elsewhere cannot be taken
  // for it.
  auto* close = FindAny("PanelLeaderBoard")->transform().Find("Close");
  ASSERT_NE(close, nullptr);
  close->gameObject().GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_FALSE(Shown("PanelLeaderBoard"));
}

class StaffBadgeScreenshotTest : public StaffBadgeTest {
 protected:
  void SetUp() override {
    // The final 0 leaves a driver already set in the environment in place.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(540, 960);
    StaffBadgeTest::SetUp();
  }
};

TEST_F(StaffBadgeScreenshotTest, ADevelopersHomeWithItsCrown) {
  auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
  // The raw pointer is taken first because the move into Start empties backend, while the
  // comparison still needs the renderer.
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  GameManager::Current().visitedFriendUsername = "Tobble";
  DownloadVisitedSave(SmallVisitedSave());
  ResetRunRandom(51);  // the pet's walk and its flies drawn the same on every run
  Open("Room51");
  WaitForFade();
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "staff_badge_developer_home"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StaffBadgeScreenshotTest, TheRankingPanelWithItsFamousPets) {
  auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
  engine::SdlRenderBackend* sdl = backend.get();
  ASSERT_NE(sdl, nullptr);
  Start(std::move(backend));
  Open("Room1");
  Tap("FriendsButton");
  Tap("RankingButton");
  runtime->RunFrames(2);
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "ranking_panel"));
}

}  // namespace
}  // namespace game
