// The title screen drawn by the software renderer in English, Arabic and Simplified Chinese, against
// the reference pictures kept in tests/references.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/platform/settings.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/main_title_script.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/online/account/title_scene.h"
#include "game/registry/game_start.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Builds the title scene on an offscreen renderer and compares single frames with stored pictures.
// The constructor sets up settings, services, language texts, resources and screen size before it
// registers the scene; Open picks a language, loads the scene and lets the fade pass; Matches
// draws one more frame and compares it. Much of this state is static, so the destructor stops the
// services and resets the run for the next test.
class TitleScreenshot : public ::testing::Test {
 protected:
  TitleScreenshot() {
    // The process id in the folder's name keeps test processes that run at the same time out of
    // each other's files.
    folder_ = std::filesystem::temp_directory_path() / ("pethouse-title-shot-" + std::to_string(::getpid()));
    GameSettings::Set(engine::Settings::FromJson(R"({"webServer":"http://127.0.0.1:9"})"));
    GameServices::Start(folder_);
    ResetRunState();
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
    engine::Screen::SetSize(540, 960);
    auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
    // Taken before the move below, after which the render system owns the backend; the pointer
    // stays good as long as runtime_ does.
    sdl_ = backend.get();
    runtime_.AddSystem<engine::RenderSystem>(std::move(backend));
    runtime_.RegisterScene("MainTitle", BuildMainTitle);
  }
  ~TitleScreenshot() override {
    // The services stop before their folder is deleted. The scene still exists at this point,
    // because runtime_ is destroyed only after this body has run.
    GameServices::Stop();
    std::filesystem::remove_all(folder_);
    engine::Pictures::ClearCache();
    ResetRunState();
  }

  MainTitleScript& Open(const std::string& language) {
    // Set before the scene loads, so that its texts are built in this language.
    Lenguajes::lenguaje() = language;
    runtime_.LoadScene("MainTitle");
    runtime_.RunFrames(90);  // past the fade-in from the paper colour
    return *runtime_.FindObjectOfType<MainTitleScript>();
  }

  ::testing::AssertionResult Matches(const std::string& reference) {
    // A panel opened or a language changed since the last frame is in the picture only after
    // another step.
    runtime_.Step();
    return engine::testing::MatchesReference(*sdl_, reference);
  }

  std::filesystem::path folder_;
  engine::Runtime runtime_;
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(TitleScreenshot, MainScreenInEnglishArabicAndChinese) {
  ASSERT_NE(sdl_, nullptr);
  for (const auto& [language, reference] :
       {std::pair{"English", "title_english"}, std::pair{"Arabic", "title_arabic"},
        std::pair{"SimplifiedChinese", "title_simplified_chinese"}}) {
    Open(language);
    EXPECT_TRUE(Matches(reference)) << language;
  }
}

TEST_F(TitleScreenshot, LogInAndSignUpPanels) {
  ASSERT_NE(sdl_, nullptr);
  MainTitleScript& title = Open("Arabic");
  title.ActivarPanelLogin();
  EXPECT_TRUE(Matches("title_login_arabic"));
  // Each panel is closed before the next opens, so a picture holds one panel only. The language
  // changes here on the open scene, without loading it again as Open does, so the reference
  // `title` stays valid.
  title.DesactivarPanelLogin();
  title.CambiaLenguaje("SimplifiedChinese");
  title.ActivarPanelRegistro();
  EXPECT_TRUE(Matches("title_sign_up_simplified_chinese"));
  title.DeactivarPanelRegistro();
  title.CambiaLenguaje("English");
  title.EstadoPanelLenguajes();
  EXPECT_TRUE(Matches("title_languages_english"));
}

}  // namespace
}  // namespace game
