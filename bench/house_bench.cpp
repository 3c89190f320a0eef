// A frame of a full room (200 items restored from the save, the living pet, the header and the open
// inventory bar) headless and drawn by the software renderer at 540 x 960, each beside the same room
// empty; the engine's caches (layout, type index, sorting groups) on against off in a headless frame of
// an empty room and of one with 1 000 items; the static layer on against off in a room of 300 items drawn
// at 540 x 960 in software and through OpenGL (Mesa's, under SDL_VIDEODRIVER=offscreen); and the start of
// a furnished room from the door (the door's save of the room on show, the build of the next room and its
// restore from the save) to its first frame drawn, beside the loader scene's own start, and the same for
// a ten-plot garden of grown trees. The goals are printed at the end, one line each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "bench/game_files.h"
#include "bench/goal_lines.h"
#include "engine/assets/package_archive.h"
#include "engine/assets/package_cache.h"
#include "engine/assets/resources.h"
#include "engine/core/component_kind.h"
#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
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
#include "game/garden/planting_time.h"
#include "game/items/catalogue/item_db.h"
#include "game/registry/game_start.h"
#include "server/lib/pethouse_server.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kItems = 200;
// Decorations whose templates the app's resources hold: the trophies of the seven trophy lines.
constexpr std::array<int, 6> kDecorations = {29, 30, 31, 35, 36, 37};

// A game run with the house scenes, English texts and the built resources.
class HouseRun {
 public:
  explicit HouseRun(std::unique_ptr<engine::RenderBackend> backend)
      : folder_(std::filesystem::temp_directory_path() /
                ("pethouse-house-bench-" + std::to_string(::getpid()))) {
    bench::StartOfflineGame(folder_, kWidth, kHeight);
    runtime = std::make_unique<engine::Runtime>();
    game::InstallGame(*runtime, std::move(backend));
    engine::GameObject& kept = runtime->CreateObject("Database");
    kept.AddComponent<game::NextScene>();
    runtime->DontDestroyOnLoad(kept);
    game::ItemDB::Catalogue().Load(bench::SourceText("content/items/catalogue.json"));
  }
  ~HouseRun() {
    runtime.reset();
    game::ItemDB::Catalogue().Clear();
    game::GameServices::Stop();
    std::filesystem::remove_all(folder_);
    engine::Pictures::ClearCache();
  }

  // Where the items of a save stand: twenty to a row with the rows spread over the whole room (the pet
  // is pushed out of the room by them), or around the pet, on the wall above it and at both sides of its
  // feet, clear of where its head and whole ears swing (at 540 x 960 from 49 to 463 px across and up to
  // 623 px from the bottom), so that the pet stands free in the middle and is drawn among the items.
  enum class Layout { kOverTheRoom, kAroundThePet };
  static engine::Vector2 PlaceOf(int i, int items, Layout layout) {
    if (layout == Layout::kOverTheRoom)
      return {-2.5f + 0.25f * (i % 20), -3.0f + 6.0f * static_cast<float>(i) / static_cast<float>(items)};
    const int onTheWall = items * 2 / 3;
    if (i < onTheWall) return {-2.5f + 0.25f * (i % 20), 2.2f + 2.0f * static_cast<float>(i) / onTheWall};
    const int k = i - onTheWall, beside = std::max(1, items - onTheWall);
    const float x = (k % 4 < 2 ? -2.85f : 2.6f) + 0.25f * static_cast<float>(k % 2);
    return {x, -3.3f + 0.02f * static_cast<float>(k) / static_cast<float>(beside)};
  }

  // A stored save whose rooms 1 to 3 each hold `items` decorations, with their wallpaper and floor.
  static void StoreSave(int items, Layout layout = Layout::kOverTheRoom) {
    game::SAVEDATA save;
    save.Color = 8;
    save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
    for (int room = 1; room <= 3; ++room) {
      for (int i = 0; i < items; ++i) {
        save.Room(room)->Items.push_back(kDecorations[static_cast<std::size_t>(i) % kDecorations.size()]);
        const engine::Vector2 at = PlaceOf(i, items, layout);
        save.Room(room)->Positions.push_back({at.x, at.y});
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

// Where a room is drawn: headless, SDL's software renderer offscreen, or an OpenGL window (Mesa's
// renderer under SDL's offscreen video driver).
enum class Where { kHeadless, kSoftware, kOpenGl };

class DrawTarget {
 public:
  explicit DrawTarget(Where where) {
    if (where == Where::kHeadless) {
      backend_ = std::make_unique<engine::HeadlessBackend>();
      return;
    }
    if (where == Where::kSoftware) {
      auto sdl = engine::SdlRenderBackend::Offscreen(kWidth, kHeight);
      sdl_ = sdl.get();
      backend_ = std::move(sdl);
      if (!sdl_) why_ = "no software renderer";
      return;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") != 0) {
      why_ = "needs SDL_VIDEODRIVER=offscreen";
      return;
    }
    window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    auto sdl = window_ ? engine::SdlRenderBackend::ForWindow(window_) : nullptr;
    SDL_RendererInfo info{};
    if (!sdl || SDL_GetRendererInfo(sdl->renderer(), &info) != 0 ||
        (info.flags & SDL_RENDERER_ACCELERATED) == 0) {
      why_ = "no accelerated renderer";
      return;
    }
    sdl_ = sdl.get();
    backend_ = std::move(sdl);
  }
  ~DrawTarget() {
    if (window_) SDL_DestroyWindow(window_);
  }
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;

  // Empty when the target could not be made.
  const std::string& why() const { return why_; }
  // Taken by the run, which must end before this does.
  std::unique_ptr<engine::RenderBackend> TakeBackend() { return std::move(backend_); }
  engine::SdlRenderBackend* sdl() const { return sdl_; }

 private:
  SDL_Window* window_ = nullptr;
  std::unique_ptr<engine::RenderBackend> backend_;
  engine::SdlRenderBackend* sdl_ = nullptr;
  std::string why_;
};

// A room restored from a save of `items` items on show with the bag bar open, settled.
bool OpenRoom(HouseRun& run, int items, benchmark::State& state,
              HouseRun::Layout layout = HouseRun::Layout::kOverTheRoom) {
  HouseRun::StoreSave(items, layout);
  run.runtime->LoadScene("Room1");
  run.runtime->RunFrames(3);
  run.ShowBag();
  run.runtime->RunFrames(30);
  const int placed = run.runtime->FindWithTag("RoomItemContainer")->transform().childCount();
  if (placed == items) return true;
  state.SkipWithError("the room was not restored from the save");
  return false;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// Frames of one room alternately with a switch off (the baseline) and on, in blocks, so that both see
// the same load of the machine. Counters: the median frame of each and their ratio; the time shown is
// a frame with the switch on.
template <class Switch>
void AlternateFrames(benchmark::State& state, engine::Runtime& runtime, Switch&& turn) {
  constexpr int kBlock = 5;
  std::vector<double> off, on;
  for (auto _ : state) {
    double onBlock = 0;
    for (const bool enabled : {false, true}) {
      turn(enabled);
      runtime.Step();  // the first frame after the switch settles
      for (int i = 0; i < kBlock; ++i) {
        const auto start = std::chrono::steady_clock::now();
        runtime.Step();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        (enabled ? on : off).push_back(seconds);
        if (enabled) onBlock += seconds;
      }
    }
    state.SetIterationTime(onBlock / kBlock);
  }
  turn(true);
  state.counters["off_ms"] = Median(off) * 1e3;
  state.counters["on_ms"] = Median(on) * 1e3;
  state.counters["ratio"] = Median(off) > 0 ? Median(on) / Median(off) : 0;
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

// Argument: items in the room. Headless frames with the engine's caches (layout only where something
// changed, the type index, sorting groups found once) on against the frame that lays out and casts
// everything every frame.
void BM_HeadlessRoomCaches(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  HouseRun run(std::make_unique<engine::HeadlessBackend>());
  if (!OpenRoom(run, items, state)) return;
  state.SetLabel("headless, " + std::to_string(items) + " items: caches on against off");
  AlternateFrames(state, *run.runtime, [](bool on) { engine::caches::SetEnabled(on); });
}
BENCHMARK(BM_HeadlessRoomCaches)
    ->Arg(0)
    ->Arg(1000)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Arguments: where (1 software, 2 OpenGL), items. Frames drawn at 540 x 960 with the static layer on
// against everything drawn every frame.
void BM_DrawnRoomLayer(benchmark::State& state) {
  const auto where = static_cast<Where>(state.range(0));
  const int items = static_cast<int>(state.range(1));
  DrawTarget target(where);
  if (!target.why().empty()) return state.SkipWithError(target.why().c_str());
  engine::SdlRenderBackend* sdl = target.sdl();
  {
    HouseRun run(target.TakeBackend());
    if (!OpenRoom(run, items, state, HouseRun::Layout::kAroundThePet)) return;
    state.SetLabel(std::string(where == Where::kSoftware ? "software" : "OpenGL") + " 540x960, " +
                   std::to_string(items) + " items: static layer on against off");
    AlternateFrames(state, *run.runtime, [sdl](bool on) { sdl->SetKeepStaticLayer(on); });
    state.counters["layer_commands"] = static_cast<double>(sdl->staticLayerCommands());
  }
}
BENCHMARK(BM_DrawnRoomLayer)
    ->Args({1, 300})
    ->Args({2, 300})
    ->Iterations(15)
    ->UseManualTime()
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

// The network-time page of the reference server on a free loopback port, for the garden restores.
class TimeServer {
 public:
  TimeServer()
      : root_(std::filesystem::temp_directory_path() /
              ("pethouse-garden-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_);
    server::ServerOptions options;
    options.dataDir = root_;
    options.port = 0;
    server_ = std::make_unique<server::PetHouseServer>(options);
    page_ = "http://127.0.0.1:" + std::to_string(server_->Bind()) + options.timePath;
    thread_ = std::thread([this] { server_->Run(); });
  }
  ~TimeServer() {
    server_->Stop();
    thread_.join();
    std::filesystem::remove_all(root_);
  }
  const std::string& page() const { return page_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<server::PetHouseServer> server_;
  std::thread thread_;
  std::string page_;
};

// The downloaded item packages of the garden's trees, seeds and fruit, for as long as the run lasts.
class ItemPackages {
 public:
  ItemPackages() {
    for (auto [handle, file] : {std::pair{&game::ItemDB::itemIcons(), "icons"},
                                {&game::ItemDB::bundleDecoration(), "items"},
                                {&game::ItemDB::bundleFood(), "food"}}) {
      *handle = std::make_shared<engine::assets::Package>(
          file, 1,
          engine::assets::PackageArchive::FromFile(std::filesystem::path(PETHOUSE_BINARY_DIR) / "storage" /
                                                   "Android33" / file));
      engine::assets::Resources::AddProvider(*handle);
    }
  }
  ~ItemPackages() {
    for (auto* handle :
         {&game::ItemDB::itemIcons(), &game::ItemDB::bundleDecoration(), &game::ItemDB::bundleFood()}) {
      engine::assets::Resources::RemoveProvider(handle->get());
      handle->reset();
    }
  }
};

// The two ten-plot gardens, each with ten grown trees bearing fruit among `items` decorations.
void StoreGardens(int items) {
  game::SAVEDATA save;
  save.Color = 8;
  save.Cabeza = save.Orejas = save.Ojos = save.Cejas = save.Nariz = save.Boca = 1;
  save.Jardin5 = save.Jardin6 = true;
  const std::string planted = game::PlantingTimeText(engine::LocalClock::LocalNow() - std::chrono::hours{30});
  constexpr int kAppleTree = 32001;
  for (int room : {32, 33}) {
    for (int i = 0; i < items; ++i) {
      save.Room(room)->Items.push_back(kDecorations[static_cast<std::size_t>(i) % kDecorations.size()]);
      const engine::Vector2 at = HouseRun::PlaceOf(i, items, HouseRun::Layout::kAroundThePet);
      save.Room(room)->Positions.push_back({at.x, at.y});
    }
  }
  for (int plot = 31; plot <= 50; ++plot) {
    game::PlotRecord& record = *save.Plot(plot);
    record.TreeID = kAppleTree;
    record.Status = true;
    record.Tiempo = planted;
    record.frutas = {true, true, false, true, true};
  }
  game::GameServices::Prefs().SetString(
      game::kSaveDataKey, game::EncryptToHexText(game::WriteSaveJson(save), game::GameSettings::DataKey()));
}

// From the door to a ten-plot garden's first frame drawn: the door's save of the garden on show, then
// the other garden built and restored (100 items, ten grown trees with fruit, one network-time read on
// loopback), against the loader scene alone.
void BM_GardenStart(benchmark::State& state) {
  const bool garden = state.range(0) == 1;
  constexpr int kGardenItems = 100;
  auto backend = Backend(true);
  if (!backend) return state.SkipWithError("no software renderer");
  TimeServer time;
  HouseRun run(std::move(backend));
  const ItemPackages packages;
  auto settings = bench::OfflineSettings();
  settings["networkTimePage"] = time.page();
  game::GameSettings::Set(engine::Settings::FromJson(settings.dump()));
  StoreGardens(kGardenItems);
  const char* scenes[] = {"Room32", "Room33"};
  game::NextScene::Find()->nextScene = "Room32";
  run.runtime->LoadScene("Room33");
  run.runtime->RunFrames(2);
  int next = 0;
  state.SetLabel(garden ? "ten-plot garden: door save, build, restore with trees, first frame"
                        : "loader scene (baseline)");
  for (auto _ : state) {
    if (garden) {
      if (auto* data = run.runtime->FindObjectOfType<game::DataInicialization>()) data->GuardarJuego();
      run.runtime->LoadScene(scenes[next++ % 2]);
    } else {
      run.runtime->LoadScene("SceneLoader");
    }
    run.runtime->Step();
    run.runtime->Step();
  }
  if (!garden) return;
  engine::GameObject* container = run.runtime->FindWithTag("RoomItemContainer");
  const int placed = container ? container->transform().childCount() : 0;
  int trees = 0;
  for (int plot = 31; plot <= 50; ++plot)
    if (engine::GameObject* dirt = run.runtime->FindWithTag("DirtPlot" + std::to_string(plot)))
      trees += dirt->transform().childCount() > 1 ? 1 : 0;
  if (placed != kGardenItems || trees != 10)
    state.SkipWithError(("the garden was not restored from the save: " + std::to_string(placed) + " items, " +
                         std::to_string(trees) + " trees")
                            .c_str());
}
BENCHMARK(BM_GardenStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithGoals(
      argc, argv,
      {{"headless empty room frame, caches on/off", "BM_HeadlessRoomCaches/0", 0.35},
       {"headless 1 000-item room frame, caches on/off", "BM_HeadlessRoomCaches/1000", 0.5},
       {"300-item room drawn in software, static layer on/off", "BM_DrawnRoomLayer/1/300", 0.4},
       {"300-item room drawn through OpenGL, static layer on/off", "BM_DrawnRoomLayer/2/300", 0.4}});
}
