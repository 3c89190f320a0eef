// The report window of a visited home as the player sees it, in English and in Arabic (right-aligned).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/run_random.h"
#include "tests/game/house/house_fixture.h"
#include "tests/game/visited_save.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/small_screen.h"

namespace game {
namespace {

// Draws the report window offscreen and compares it with a stored picture, once per language.
// SetUp fixes the random numbers and loads a visited save owned by bob; OpenReportWindow then sets
// the language, starts the game, opens Room51 and taps the report button. TearDown clears the
// visited save, which is static state that would otherwise reach the next test.
class ReportScreenshot : public engine::testing::OnSmallScreen<HouseFixture> {
 protected:
  void SetUp() override {
    OnSmallScreen::SetUp();
    ResetRunRandom(56);
    DownloadVisitedSave(nlohmann::json{{"username", "bob"}});
  }
  void TearDown() override {
    DataVisitorInitialization::ClearVisitedSave();
    OnSmallScreen::TearDown();
  }
  engine::SdlRenderBackend& OpenReportWindow(const char* language) {
    CurrentLanguage::Change(language);
    Lenguajes::lenguaje() = language;
    auto backend = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
    // The pointer is taken before the move, because Start takes the backend over; the returned
    // reference holds only while that backend lives.
    engine::SdlRenderBackend* sdl = backend.get();
    Start(std::move(backend));
    Open("Room51");
    WaitForFade();
    Tap("ReportButton");
    runtime->RunFrames(2);
    return *sdl;
  }
};

TEST_F(ReportScreenshot, TheReportWindowInEnglish) {
  EXPECT_TRUE(engine::testing::MatchesReference(OpenReportWindow("English"), "report_window_english"));
}

TEST_F(ReportScreenshot, TheReportWindowInArabic) {
  EXPECT_TRUE(engine::testing::MatchesReference(OpenReportWindow("Arabic"), "report_window_arabic"));
}

}  // namespace
}  // namespace game
