// A frame of a full room (200 items restored from the save, the living pet, the header and the open
// inventory bar) headless and drawn by the software renderer at 540 x 960, each beside the same room
// empty; and the start of a furnished room from the door (the door's save of the room on show, the
// build of the next room and its restore from the save) to its first frame drawn, beside the loader
// scene's own start.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/runtime.h"
#include "engine/platform/settings.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data.h"
#include "game/core/state/save_data_json.h"
#include "game/items/catalogue/item_db.h"
#include "game/registry/game_start.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kItems = 200;
// Decorations whose templates the app's resources hold: the trophies of the seven trophy lines.
constexpr std::array<int, 6> kDecorations = {29, 30, 31, 35, 36, 37};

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
    // The development settings (the save needs its data key), with no server to reach.
    auto settings =
        nlohmann::json::parse(ReadText(std::filesystem::path(PETHOUSE_SOURCE_DIR) / "config/settings.json"));
    settings["webServer"] = "http://127.0.0.1:9";
    game::GameSettings::Set(engine::Settings::FromJson(settings.dump()));
    game::GameServices::Start(folder_);
    game::ResetRunState();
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
    game::ItemDB::Catalogue().Load(
        ReadText(std::filesystem::path(PETHOUSE_SOURCE_DIR) / "content/items/catalogue.json"));
  }
  ~HouseRun() {
    runtime.reset();
    game::ItemDB::Catalogue().Clear();
    game::GameServices::Stop();
    std::filesystem::remove_all(folder_);
    engine::Pictures::ClearCache();
  }

  // A stored save whose rooms 1 to 3 each hold `items` decorations, with their wallpaper and floor.
  static void StoreSave(int items) {
    game::SAVEDATA save;
    save.Color = 8;
    save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
    for (int room = 1; room <= 3; ++room) {
      for (int i = 0; i < items; ++i) {
        save.Room(room)->Items.push_back(kDecorations[static_cast<std::size_t>(i) % kDecorations.size()]);
        save.Room(room)->Positions.push_back({-2.5f + 0.25f * (i % 20), -3.0f + 0.6f * (i / 20.0f)});
      }
      *save.Wallpaper(room) = 97;
      *save.Floor(room) = 85;
    }
    game::GameServices::Prefs().SetString(
        game::kSaveDataKey, game::EncryptToHexText(game::WriteSaveJson(save), game::GameSettings::DataKey()));
  }
  void ShowBag() {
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
  HouseRun::StoreSave(full ? kItems : 0);
  run.runtime->LoadScene("Room1");
  run.runtime->RunFrames(3);
  run.ShowBag();
  run.runtime->RunFrames(3);
  const int placed = run.runtime->FindWithTag("RoomItemContainer")->transform().childCount();
  if (placed != (full ? kItems : 0)) return state.SkipWithError("the room was not restored from the save");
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

// From the door to the next room's first frame drawn by the software renderer: the door's save of the
// furnished room on show, then the furnished room built and restored from that save, against the
// loader scene alone (the baseline of a small scene). The loader's own waits are left out.
void BM_SceneStart(benchmark::State& state) {
  const bool room = state.range(0) == 1;
  auto backend = Backend(true);
  if (!backend) return state.SkipWithError("no software renderer");
  HouseRun run(std::move(backend));
  HouseRun::StoreSave(kItems);
  const char* scenes[] = {"Room2", "Room3"};
  game::NextScene::Find()->nextScene = "Room2";  // what the loader would go on to
  run.runtime->LoadScene("Room1");
  run.runtime->RunFrames(2);
  int next = 0;
  state.SetLabel(room ? "furnished room: door save, build, restore, first frame" : "loader scene (baseline)");
  for (auto _ : state) {
    if (room) {
      if (auto* data = run.runtime->FindObjectOfType<game::DataInicialization>()) data->GuardarJuego();
      run.runtime->LoadScene(scenes[next++ % 2]);
    } else {
      run.runtime->LoadScene("SceneLoader");
    }
    run.runtime->Step();  // the switch comes at the end of this frame
    run.runtime->Step();  // the arriving scene starts and draws its first frame
  }
  const int placed = run.runtime->FindWithTag("RoomItemContainer")
                         ? run.runtime->FindWithTag("RoomItemContainer")->transform().childCount()
                         : 0;
  if (room && placed != kItems)
    state.SkipWithError(("the room was not restored from the save: " + std::to_string(placed)).c_str());
}
BENCHMARK(BM_SceneStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
