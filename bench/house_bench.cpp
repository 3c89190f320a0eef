// A frame of a full room (200 items, a pet-sized figure, the header and the open inventory bar) headless
// and drawn by the software renderer at 540 x 960, each beside the same room empty; and a room's start
// from its build to the first frame drawn, beside the loader scene's own start. Rooms are not yet
// restored from a save here: the items are placed by the benchmark.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/platform/settings.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/locale/current_language.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/registry/game_start.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kItems = 200;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A game run with the house scenes, English texts and the built resources.
class HouseRun {
 public:
  explicit HouseRun(std::unique_ptr<engine::RenderBackend> backend)
      : folder_(std::filesystem::temp_directory_path() /
                ("pethouse-house-bench-" + std::to_string(::getpid()))) {
    game::GameSettings::Set(engine::Settings::FromJson(R"({"webServer":"http://127.0.0.1:9"})"));
    game::GameServices::Start(folder_);
    game::GameManager::Current().Reset();
    game::CurrentLanguage::Reset();
    game::CurrentLanguage::ArchivoTarget() =
        ReadText(std::filesystem::path(PETHOUSE_SOURCE_DIR) / "content/lang/lang.xml");
    game::CurrentLanguage::Change("English");
    engine::assets::Resources::SetSearchFolder(std::filesystem::path(PETHOUSE_BINARY_DIR) / "resources");
    engine::Screen::SetSize(kWidth, kHeight);
    runtime = std::make_unique<engine::Runtime>();
    game::InstallGame(*runtime, std::move(backend));
    engine::GameObject& kept = runtime->CreateObject("Database");
    kept.AddComponent<game::NextScene>();
    runtime->DontDestroyOnLoad(kept);
  }
  ~HouseRun() {
    runtime.reset();
    game::GameServices::Stop();
    std::filesystem::remove_all(folder_);
    engine::Pictures::ClearCache();
  }

  // Fills the room's item container and shows the bag's bar.
  void Furnish(int items) {
    engine::GameObject* container = runtime->FindWithTag("RoomItemContainer");
    auto icon = engine::Pictures::SpriteOrPlaceholder("ItemIcons/CandyTeddyBearPlushieIcon");
    for (int i = 0; i < items; ++i) {
      engine::GameObject& item = runtime->CreateObject("Item" + std::to_string(i));
      item.SetTag("ObjetoDeJuego");
      item.transform().SetParent(&container->transform());
      item.transform().SetLocalPosition({-2.5f + 0.25f * (i % 20), -4.0f + 0.6f * (i / 20.0f), 0});
      item.AddComponent<engine::SpriteRenderer>().SetSprite(icon);
    }
    engine::GameObject* place = runtime->Find("PetPlace");
    engine::GameObject& pet = runtime->CreateObject("Mascota");
    pet.SetTag("Mascota");
    pet.transform().SetParent(&place->transform(), false);
    pet.AddComponent<engine::SpriteRenderer>().SetSprite(icon);
    pet.transform().SetLocalScale({3, 3, 1});
    if (engine::Transform* bar = runtime->FindWithTag("Canvas")->transform().Find("Inventory Panel"))
      bar->gameObject().SetActive(true);
  }

  std::unique_ptr<engine::Runtime> runtime;

 private:
  std::filesystem::path folder_;
};

std::unique_ptr<engine::RenderBackend> Backend(bool drawn) {
  if (!drawn) return std::make_unique<engine::HeadlessBackend>();
  return engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
}

// Argument 0: headless or drawn; argument 1: the room empty (baseline) or full.
void BM_RoomFrame(benchmark::State& state) {
  const bool drawn = state.range(0) == 1, full = state.range(1) == 1;
  auto backend = Backend(drawn);
  if (!backend) return state.SkipWithError("no software renderer");
  HouseRun run(std::move(backend));
  run.runtime->LoadScene("Room1");
  run.runtime->RunFrames(3);
  if (full) run.Furnish(kItems);
  run.runtime->RunFrames(3);
  state.SetLabel(std::string(drawn ? "software 540x960, " : "headless, ") +
                 (full ? "200 items, pet, header, bar" : "empty room (baseline)"));
  for (auto _ : state) run.runtime->Step();
}
BENCHMARK(BM_RoomFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// From the build of a scene to its first frame drawn by the software renderer: a house room against
// the loader scene (the baseline of a small scene).
void BM_SceneStart(benchmark::State& state) {
  const bool room = state.range(0) == 1;
  auto backend = Backend(true);
  if (!backend) return state.SkipWithError("no software renderer");
  HouseRun run(std::move(backend));
  const char* scenes[] = {"Room2", "Room3"};
  game::NextScene::Find()->nextScene = "Room2";  // what the loader would go on to
  int next = 0;
  state.SetLabel(room ? "house room: build and first frame" : "loader scene (baseline)");
  for (auto _ : state) {
    run.runtime->LoadScene(room ? scenes[next++ % 2] : "SceneLoader");
    run.runtime->Step();
  }
}
BENCHMARK(BM_SceneStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
