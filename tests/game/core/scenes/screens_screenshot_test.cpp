// Screens of the scene flow drawn by the software renderer: the loader on its own and on top of a scene,
// and the recovery panel of the set-up screen, against the reference pictures in tests/references.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/platform/settings.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/loader_scenes.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/recovery_panel.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/scenes/user_preferences.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/registry/game_start.h"
#include "tests/support/screenshot_compare.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Draws loader and recovery screens into an offscreen 540 by 960 surface and checks them by
// reference picture or by a single pixel. The fixture starts the services, language, resources and
// render system in that order, then registers the loader scenes and an empty target. Each test
// loads a small scene of its own, steps once so that it is built and drawn, and then reads the
// result through sdl_. This colour is the background of the room that lies under the loader.
const engine::Color kBelow = engine::Color::FromBytes(40, 160, 90);

// The render system owns the backend and sdl_ only borrows it, so the pointer must not be used
// after runtime_ is gone.
class ScreensScreenshot : public ::testing::Test {
 protected:
  ScreensScreenshot() {
    folder_ =
        std::filesystem::temp_directory_path() / ("pethouse-screens-shot-" + std::to_string(::getpid()));
    GameSettings::Set(engine::Settings::FromJson(R"({"webServer":"http://127.0.0.1:9"})"));
    // The reset comes before the services start and the language is chosen; run later, it could
    // undo that set-up.
    ResetAsNewProcess();
    GameServices::Start(folder_);
    CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
    CurrentLanguage::Change("English");
    engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
    engine::Screen::SetSize(540, 960);
    auto backend = engine::SdlRenderBackend::Offscreen(540, 960);
    // The pointer is kept before the move, because the tests need the SDL backend to read its
    // pixels and the unique_ptr is empty afterwards.
    sdl_ = backend.get();
    runtime_.AddSystem<engine::RenderSystem>(std::move(backend));
    RegisterLoaderScenes(runtime_);
    // The loader's target: built only after the pictures below were taken.
    runtime_.RegisterScene("Target", [](engine::Scene&) {});
  }
  ~ScreensScreenshot() override {
    GameServices::Stop();
    std::filesystem::remove_all(folder_);
    ResetAsNewProcess();
  }

  // The run's one next-scene holder, kept across scene changes as the set-up scene keeps it.
  void MakeHolder() {
    engine::GameObject& holder = runtime_.ActiveScene().CreateObject("Database");
    holder.AddComponent<NextScene>().nextScene = "Target";
    runtime_.DontDestroyOnLoad(holder);
  }

  ::testing::AssertionResult Matches(const std::string& reference) {
    return engine::testing::MatchesReference(*sdl_, reference);
  }

  std::filesystem::path folder_;
  engine::Runtime runtime_;
  engine::SdlRenderBackend* sdl_ = nullptr;
};

TEST_F(ScreensScreenshot, TheLoaderInPlaceOfTheLastSceneDrawsItsOwnBackground) {
  // Matches dereferences sdl_, so the test stops here if no offscreen backend could be made.
  ASSERT_NE(sdl_, nullptr);
  runtime_.RegisterScene("Empty", [](engine::Scene&) {});
  runtime_.LoadScene("Empty");
  runtime_.Step();
  MakeHolder();
  // Without a mode the load replaces the current scene. Nothing is left behind the loader, so it
  // has to bring its own Fondo.
  runtime_.LoadScene("SceneLoader");
  runtime_.Step();
  ASSERT_EQ(runtime_.ActiveScene().name(), "SceneLoader");
  EXPECT_NE(runtime_.Find("LoaderCanvas/Fondo"), nullptr);
  EXPECT_TRUE(Matches("loader_alone"));
}

TEST_F(ScreensScreenshot, TheLoaderOnTopLeavesTheCurrentSceneOnShow) {
  ASSERT_NE(sdl_, nullptr);
  // The room is just a camera with a known background colour, so a single pixel tells whether it
  // can still be seen.
  runtime_.RegisterScene("Room", [](engine::Scene& scene) { ui::MakeCamera(scene, kBelow); });
  runtime_.LoadScene("Room");
  runtime_.Step();
  MakeHolder();
  // Loaded additively, the loader must leave out Fondo, which would cover the room.
  runtime_.LoadScene("SceneLoader", engine::LoadSceneMode::kAdditive);
  runtime_.Step();
  EXPECT_EQ(runtime_.Find("LoaderCanvas/Fondo"), nullptr);
  SDL_Surface* pixels = sdl_->ReadPixels();
  ASSERT_NE(pixels, nullptr);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  // The index counts 32-bit pixels: row 10, column 10 is 10 * 540 + 10 = 5410 on this surface. It
  // relies on rows without padding. SDL_GetRGBA then splits the value by the surface's own format.
  SDL_GetRGBA(static_cast<Uint32*>(pixels->pixels)[10 * pixels->w + 10], pixels->format, &r, &g, &b, &a);
  // The surface belongs to the caller and is freed once the colour has been copied out, before the
  // check.
  SDL_FreeSurface(pixels);
  EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{40, 160, 90}));  // the room's own colour
}

TEST_F(ScreensScreenshot, TheRecoveryPanelKeepsItsTextsAndButtonsInsideItsFrame) {
  ASSERT_NE(sdl_, nullptr);
  runtime_.RegisterScene("SetUp", [](engine::Scene& scene) {
    ui::MakeCamera(scene);
    engine::GameObject& canvas = ui::MakeCanvas(scene);
    auto& preferences = scene.CreateObject("Database").AddComponent<UserPreferences>();
    // Disabled, the component does not begin its start-up routing, and the test can start just the
    // one coroutine it needs.
    preferences.SetEnabled(false);
    BuildRecoveryPanel(canvas.transform(), preferences);
  });
  runtime_.LoadScene("SetUp");
  runtime_.Step();
  // The file has to exist before the coroutine looks for it. Its content does not matter for
  // showing the panel, so a plain {} will do.
  ASSERT_TRUE(GameServices::Data().WriteText(std::string(UserPreferences::datosMascota), "{}"));
  auto* preferences = runtime_.FindObjectOfType<UserPreferences>();
  ASSERT_NE(preferences, nullptr);
  preferences->StartCoroutine(preferences->ChecaSiHayMascotaCreada());
  // No frame has run since StartCoroutine, so the coroutine must open the panel before its first
  // wait.
  ASSERT_TRUE(preferences->panelExistePartida && preferences->panelExistePartida->activeInHierarchy());
  // The file's time changes with every run: the picture shows a fixed one in the same sentence.
  preferences->textoDescripcion->SetText(CurrentLanguage::Table().getString("label_recover_msg1") +
                                         "12/26/2026 17:25:21." +
                                         CurrentLanguage::Table().getString("label_recover_msg2"));
  // One more step draws the replaced sentence; without it the picture would still show the earlier
  // state.
  runtime_.Step();
  EXPECT_TRUE(Matches("recovery_panel_english"));
}

}  // namespace
}  // namespace game
