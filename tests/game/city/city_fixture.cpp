/*
 * Prepares the game's process-wide state for a city test, then runs and steers the game. SetUp
 * fills settings, services, a stored pet, texts and the city package while no runtime exists yet.
 * Start builds the runtime, and OpenCity calls it when a test has not. Tapping, dragging and
 * waiting for a scene advance frames on that runtime, so they need one of those two calls first.
 * TearDown undoes it all, beginning with the runtime.
 */
#include "tests/game/city/city_fixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/system_locale.h"
#include "engine/render/camera.h"
#include "engine/render/picture_library.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/core/world/sonidos.h"
#include "game/items/catalogue/item_db.h"
#include "game/registry/game_start.h"
#include "tests/support/scene_taps.h"
#include "tests/support/source_files.h"

namespace game {

namespace fs = std::filesystem;

void CityFixture::SetUp() {
  ResetRunState();
  // The process id and the test name keep test processes that run side by side out of each other's
  // folder. The folder is emptied before use because a process id can come round again.
  root_ = fs::temp_directory_path() / ("pethouse-city-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(root_);
  GameSettings::Set(engine::Settings::FromJson(engine::testing::ReadSourceFile("config/settings.json")));
  GameServices::Start(root_);
  // The house the city leads back to opens on a stored pet.
  SAVEDATA pet;
  pet.Color = 8;
  pet.Cabeza = pet.Orejas = pet.Ojos = pet.Cejas = pet.Nariz = pet.Boca = 1;
  // This needs both calls above: the key is asked of GameSettings and the store belongs to the
  // started GameServices.
  GameServices::Prefs().SetString("SaveData", EncryptToHexText(WriteSaveJson(pet), GameSettings::DataKey()));
  CurrentLanguage::ArchivoTarget() = engine::testing::ReadSourceFile("content/lang/lang.xml");
  CurrentLanguage::Change("English");
  // Pinned so that the language of the machine running the tests has no say.
  engine::OverrideSystemLanguage(engine::SystemLanguage::kEnglish);
  const fs::path build = PETHOUSE_BINARY_DIR;
  engine::assets::Resources::SetSearchFolder(build / "resources");
  // As the set-up scene leaves it: the city package loaded and its first scene's name read.
  auto city = std::make_shared<engine::assets::Package>(
      "city", 1, engine::assets::PackageArchive::FromFile(build / "storage" / "Android33" / "city"));
  engine::assets::Resources::AddProvider(city);
  ItemDB::cityScene() = city;
  // Takes the bare name of the first scene, as a/b/Name.ext gives Name, and needs a package with
  // at least one scene. The name is kept apart from the package, so OpenCity still has a scene to
  // load after a test drops cityScene.
  ItemDB::cityPath() = fs::path(city->ScenePaths().front()).stem().string();
  ClockAt(12);
}

void CityFixture::TearDown() {
  // The runtime goes first, while the services, files and package its objects may use are still
  // there. The folder is removed only after the services have stopped.
  runtime.reset();
  GameServices::Stop();
  fs::remove_all(root_);
  ItemDB::cityScene().reset();
  engine::LocalClock::Reset();
  engine::OverrideSystemLanguage(std::nullopt);
  engine::assets::Resources::Reset();
  engine::Pictures::ClearCache();
  ResetRunState();
}

void CityFixture::ClockAt(int hour, int minute) {
  using namespace std::chrono;
  engine::LocalClock::Fix(sys_days{2026y / 6 / 20} + hours{hour} + minutes{minute});
}

// A test that starts again resets runtime first. Plain assignment would build the new runtime
// while the old one still lived, and both work on the same global state.
void CityFixture::Start(std::unique_ptr<engine::RenderBackend> backend) {
  runtime = std::make_unique<engine::Runtime>();
  // The input pointer belongs to this runtime and is stale once the runtime is reset, until the
  // next Start.
  input = &InstallGame(*runtime, std::move(backend));
  engine::GameObject& kept = runtime->CreateObject("Database");
  kept.AddComponent<NextScene>();
  AddSoundManager(runtime->ActiveScene(), kept).InicializaBocinas();
  // Without this the next scene load would take the scene holder and the speakers with it.
  runtime->DontDestroyOnLoad(kept);
}

void CityFixture::OpenCity() {
  if (!runtime) Start();
  runtime->LoadScene(ItemDB::cityPath());
  runtime->RunFrames(2);
}

bool CityFixture::ReachScene(std::string_view scene, int frames) {
  // Gives up with false after the given number of frames. On success two more frames let the new
  // scene settle before the test looks at it.
  if (!runtime->RunUntil([&] { return runtime->ActiveScene().name() == scene; }, frames)) return false;
  runtime->RunFrames(2);
  return true;
}

engine::GameObject* CityFixture::FindAny(std::string_view name) const {
  return engine::testing::FindInActiveScene(*runtime, name);
}

void CityFixture::Tap(std::string_view element) {
  // A house scene's opening fade takes every tap until it goes; the finger waits for it.
  runtime->RunUntil(
      [&] {
        engine::GameObject* fade = engine::testing::FindInActiveScene(*runtime, "FadeImg");
        // A scene with no fade counts as clear. The wait is bounded and its result is not checked,
        // so the tap is made even if the fade is still up after 120 frames.
        return !fade || !fade->activeInHierarchy();
      },
      120);
  engine::testing::TapElement(*runtime, *input, element);
}

void CityFixture::Drag(float dx) {
  // Low on the screen, from a building of the front row.
  engine::Vector2 at{static_cast<float>(engine::Screen::width()) / 2 - dx / 2,
                     static_cast<float>(engine::Screen::height()) * 0.25f};
  input->Inject([at](engine::InputState& state) { state.PointerDown(0, at); });
  runtime->Step();
  for (int i = 1; i <= 10; ++i) {
    // Each point is measured from the start rather than added to the last one, so rounding does
    // not build up and the tenth lands on the release point.
    const engine::Vector2 step{at.x + dx * static_cast<float>(i) / 10, at.y};
    input->Inject([step](engine::InputState& state) { state.PointerMove(0, step); });
    runtime->Step();
  }
  const engine::Vector2 end{at.x + dx, at.y};
  input->Inject([end](engine::InputState& state) { state.PointerUp(0, end); });
  runtime->Step();
}

float CityFixture::CameraX() const {
  engine::Camera* camera = engine::Camera::main();
  // Without a main camera this gives 0, which is also an ordinary place on the map.
  return camera ? camera->transform().position().x : 0;
}

}  // namespace game
