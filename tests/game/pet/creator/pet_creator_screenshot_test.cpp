// The pet creator as the player sees it, in English and in Arabic (shaped, right to left), against
// reference pictures: the preview pet, name and gender, the palette, the tabs and the head choices.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/platform/system_locale.h"
#include "engine/render/picture_library.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/button.h"
#include "game/core/locale/current_language.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/registry/game_start.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Draws the creator into an offscreen picture and compares it with stored references. The fixture
// prepares services, resources and a 405 by 720 screen. A test then sets the language, installs
// the game with a software-held backend, loads the scene and lets it run until it has settled. The
// language override, picture cache and screen size outlive a test, so TearDown puts them back for
// whatever runs next in the process.
class PetCreatorScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRunState();
    // The last argument 0 keeps a driver that is already set in the environment; the dummy one is
    // used only when there is none, so no display is needed.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Screen::SetSize(405, 720);
    engine::assets::Resources::SetSearchFolder(std::string(PETHOUSE_BINARY_DIR) + "/resources");
    root_ = std::filesystem::temp_directory_path() / ("pethouse-creator-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    StartServices(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")), root_);
  }
  std::filesystem::path root_;
  void TearDown() override {
    StopServices();
    std::filesystem::remove_all(root_);
    ResetRunState();
    engine::OverrideSystemLanguage(std::nullopt);
    engine::assets::Resources::Reset();
    engine::Pictures::ClearCache();
    engine::Screen::SetSize(540, 960);
  }
};

TEST_F(PetCreatorScreenshot, TheCreatorReadsWellInEnglishAndArabic) {
  const std::pair<engine::SystemLanguage, const char*> cases[] = {
      {engine::SystemLanguage::kEnglish, "pet_creator_english"},
      {engine::SystemLanguage::kArabic, "pet_creator_arabic"},
  };
  for (const auto& [language, reference] : cases) {
    // Run state from the language before must not reach the next picture. The runtime is local to
    // the loop body for the same reason and ends with each round.
    ResetRunState();
    engine::OverrideSystemLanguage(language);
    // The language text is put in place before Change picks a language from it.
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    CurrentLanguage::Change(language == engine::SystemLanguage::kArabic ? "Arabic" : "English");
    engine::Runtime runtime;
    // The size has to match the one given to Screen in SetUp, or layout and picture would
    // disagree.
    auto backend = engine::SdlRenderBackend::Offscreen(405, 720);
    // Ownership of the backend moves into InstallGame, so a plain pointer is kept for the
    // comparison. It is used only while the runtime of this round is alive.
    engine::SdlRenderBackend* sdl = backend.get();
    InstallGame(runtime, std::move(backend));
    GameManager::Current().username = "newplayer";
    runtime.LoadScene(std::string(scenes::kPetCreator));
    runtime.RunFrames(150);  // the fade has uncovered the screen
    EXPECT_TRUE(engine::testing::MatchesReference(*sdl, reference)) << reference;
  }
}

// The ears page, every ear on its button, with ear 17 chosen: each ear is drawn whole beside the head.
TEST_F(PetCreatorScreenshot, TheEarsPageShowsEveryEarAndThePetWearsTheOneChosen) {
  engine::OverrideSystemLanguage(engine::SystemLanguage::kEnglish);
  CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
  CurrentLanguage::Change("English");
  engine::Runtime runtime;
  auto backend = engine::SdlRenderBackend::Offscreen(405, 720);
  engine::SdlRenderBackend* sdl = backend.get();
  InstallGame(runtime, std::move(backend));
  GameManager::Current().username = "newplayer";
  runtime.LoadScene(std::string(scenes::kPetCreator));
  runtime.RunFrames(150);
  // The order matters: the first press opens the ears section, and the second chooses an ear on
  // it. Two frames after each press let the change be drawn before the picture is compared.
  for (const char* press : {"TabEars", "ear17"}) {
    engine::GameObject* button = runtime.Find(press);
    ASSERT_NE(button, nullptr) << press;
    button->GetComponent<engine::Button>()->onClick().Invoke();
    runtime.RunFrames(2);
  }
  EXPECT_TRUE(engine::testing::MatchesReference(*sdl, "pet_creator_ears"));
}

}  // namespace
}  // namespace game
