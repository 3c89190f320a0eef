// The notice scene as the player sees it, in English, Arabic (shaped, right to left) and Traditional
// Chinese, against reference pictures; then it fades and hands over to the set-up scene.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/platform/system_locale.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/text.h"
#include "game/core/scenes/scene_names.h"
#include "game/registry/game_start.h"
#include "tests/support/screenshot_compare.h"

namespace game {
namespace {

// Runs the installed game from the notice scene, once for pictures and once for timing. The
// picture test draws through an offscreen backend and compares the result for each language; the
// timing test needs no drawing and passes no backend. Static state is reset before and after each
// test, and the screen size is put back to 540 by 960 for whatever runs next.
class NoticeSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAsNewProcess();
    // The last argument 0 keeps a video driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(270, 480);
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
  }
  void TearDown() override {
    ResetAsNewProcess();
    engine::Screen::SetSize(540, 960);
  }
  engine::SdlRenderBackend* Start(engine::Runtime& runtime) {
    auto backend = engine::SdlRenderBackend::Offscreen(270, 480);
    // The raw pointer is taken before the move empties the unique_ptr. It is valid only while the
    // new owner keeps the backend alive, so callers use it beside the runtime.
    engine::SdlRenderBackend* sdl = backend.get();
    InstallGame(runtime, std::move(backend));
    runtime.LoadScene(std::string(scenes::kAviso));
    return sdl;
  }
};

TEST_F(NoticeSceneTest, TheNoticeReadsWellInEachScript) {
  const std::pair<engine::SystemLanguage, const char*> cases[] = {
      {engine::SystemLanguage::kEnglish, "notice_english"},
      {engine::SystemLanguage::kArabic, "notice_arabic"},
      {engine::SystemLanguage::kChineseTraditional, "notice_traditional_chinese"},
  };
  for (const auto& [language, reference] : cases) {
    // The language is overridden before the game is installed, and a new Runtime per case makes
    // the notice build its text afresh.
    engine::OverrideSystemLanguage(language);
    engine::Runtime runtime;
    engine::SdlRenderBackend* sdl = Start(runtime);
    ASSERT_NE(sdl, nullptr);
    runtime.RunFrames(30);
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference)) << reference;
  }
}

TEST_F(NoticeSceneTest, FadesAfterFiveSecondsAndLoadsTheSetUpSceneOneSecondLater) {
  engine::Runtime runtime;
  InstallGame(runtime, nullptr);
  runtime.LoadScene(std::string(scenes::kAviso));
  // At 60 frames a second this is 4 s, still before the fade, so the text must be fully opaque.
  runtime.RunFrames(4 * 60);
  auto* text = runtime.Find("Texto")->GetComponent<engine::Text>();
  EXPECT_FLOAT_EQ(text->color().a, 1.0f);
  runtime.RunFrames(75);  // 5.25 s: fading
  EXPECT_LT(text->color().a, 1.0f);
  EXPECT_EQ(runtime.ActiveScene().name(), scenes::kAviso);
  // The total is now 240 + 75 + 60 = 375 frames, or 6.25 s, just past the 5 s wait and the 1 s
  // that follows.
  runtime.RunFrames(60);
  EXPECT_EQ(runtime.ActiveScene().name(), "EscenaCero");
}

}  // namespace
}  // namespace game
