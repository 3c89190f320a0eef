// Cost of the whole save road of a house scene (capture of the room on show, record, JSON, save text,
// synced store write) for a long-played account, against the untyped JSON dump of the same data; and
// of its load (Cargar: stored text, decryption, record and keyed tree) against a plain parse of the
// same JSON.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/rooms/room_saving.h"
#include "game/house/rooms/room_surfaces.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/registry/game_start.h"

namespace {

using namespace game;

constexpr int kRoomOnShow = 3;
constexpr int kItemsOnShow = 200;

std::string ContentText(int i) {
  return i % 8 == 0 ? "|type:customSnowglobe|idE:" + std::to_string(i) + "|cn:3" : std::string();
}

void Furnish(RoomLists& room, int items, int seed) {
  for (int i = 0; i < items; ++i) {
    room.Items.push_back(100000 + (seed * 7919 + i * 104729) % 500000);
    room.Positions.push_back(
        {static_cast<float>((i * 37 + seed) % 1800) / 100 - 9, static_cast<float>(i % 500) / 100 - 3});
    room.Capas.push_back(i % 40);
    room.Escalas.push_back({i % 5 == 0 ? -1.0f : 1.0f, 1.0f});
    room.Containable.push_back(ContentText(i));
    room.Rotaciones.push_back(i % 7 == 0 ? engine::Quaternion(0, 0, 0.258819f, 0.9659258f)
                                         : engine::Quaternion{});
    room.Rigidbody.push_back(i % 3 != 0);
  }
}

void FillSlots(std::vector<CapturedSlot>& slots, int count, int base, bool texts) {
  for (int i = 0; i < count; ++i) slots.push_back({base + i * 13, 1 + i % 9, texts ? ContentText(i) : ""});
}

// Every room furnished (200 items in the room on show, 45 elsewhere, scaled by `scale`), full inventories.
SAVEDATA LongPlayedSave(int scale, InventorySlots& inventories) {
  SAVEDATA r;
  r.username = "long_played_account";
  r.PetName = "Bolt";
  r.Nivel = 74;
  r.Coins = 4'500'000;
  for (int room : kLayoutRooms)
    Furnish(*r.Room(room), (room == kRoomOnShow ? kItemsOnShow : 45) * scale, room);
  for (std::size_t s = 0; s < r.WallpaperID.size(); ++s) {
    r.WallpaperID[s] = 38000 + static_cast<int>(s);
    r.FloorID[s] = 39000 + static_cast<int>(s);
  }
  for (auto& plot : r.plots) plot = {591000, true, "26/12/2026 10:15:00", {true, false, true, true}};
  for (int i = 0; i < 80; ++i) r.amis.push_back("friend_" + std::to_string(i));
  inventories = {};
  FillSlots(inventories.bag, 450 * scale, 200000, true);
  FillSlots(inventories.closet, 350 * scale, 300000, true);
  FillSlots(inventories.pantry, 120 * scale, 400000, false);
  for (const auto& s : inventories.bag) {
    r.misItems.push_back(s.id);
    r.miCantidadItems.push_back(s.quantity);
    r.containedInventory.push_back(s.contained);
  }
  for (const auto& s : inventories.closet) {
    r.miRopa.push_back(s.id);
    r.miCantidadRopa.push_back(s.quantity);
    r.containedClothes.push_back(s.contained);
  }
  for (const auto& s : inventories.pantry) {
    r.miComida.push_back(s.id);
    r.miCantidadComida.push_back(s.quantity);
    r.containedFood.push_back("");
  }
  return r;
}

InventorySlots& Inventories() {
  static InventorySlots slots;
  return slots;
}

// One house scene showing room 3 with its items as placed objects, over a temporary data folder.
struct Road {
  std::filesystem::path root;
  std::unique_ptr<engine::Runtime> runtime;
  DataInicialization* data = nullptr;
  RoomSaving* saving = nullptr;
  SAVEDATA record;
  int scale = 1;

  explicit Road(int s) : scale(s) {
    engine::Log::SetQuiet(true);
    root =
        std::filesystem::temp_directory_path() / ("pethouse-save-road-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    GameSettings::Set(engine::Settings::FromJson(R"({"dataKey": "bench-key-16byte"})"));
    GameServices::Start(root);
    RegisterGameParts();
    record = LongPlayedSave(scale, Inventories());
    RoomSaving::InstallInventorySource([]() -> const InventorySlots* { return &Inventories(); });
    GameServices::Prefs().SetString(kSaveDataKey,
                                    EncryptToHexText(WriteSaveJson(record), GameSettings::DataKey()));
    runtime = std::make_unique<engine::Runtime>();
    runtime->RegisterScene("House", [this](engine::Scene& scene) { Build(scene); });
    runtime->LoadScene("House");
    runtime->Step();
    data->Cargar();
  }
  ~Road() {
    runtime.reset();
    GameServices::Stop();
    std::filesystem::remove_all(root);
  }

  void Build(engine::Scene& scene) {
    scene.CreateObject("Navigation").AddComponent<RoomNavigation>().actualRoom = kRoomOnShow;
    auto& manager = scene.CreateObject("DataManager");
    saving = &manager.AddComponent<RoomSaving>();
    auto& container = scene.CreateObject("Items");
    container.SetTag("RoomItemContainer");
    const RoomLists& lists = *record.Room(kRoomOnShow);
    for (std::size_t i = 0; i < lists.Items.size(); ++i) {
      auto& item = scene.CreateObject("Item", &container.transform());
      item.SetTag("ObjetoDeJuego");
      item.AddComponent<ObjetoInfo>().ID = lists.Items[i];
      item.AddComponent<engine::SpriteRenderer>().SetSortingOrder(lists.Capas[i]);
      if (!lists.Containable[i].empty())
        item.AddComponent<ContainableCustomItem>().contained = lists.Containable[i];
      if (lists.Rigidbody[i]) item.AddComponent<engine::Rigidbody2D>();
      item.transform().SetPosition({lists.Positions[i].x, lists.Positions[i].y, 0});
      item.transform().SetLocalRotation(lists.Rotaciones[i]);
      item.transform().SetLocalScale({lists.Escalas[i].x, lists.Escalas[i].y, 1});
    }
    scene.CreateObject("RoomWallpaper").AddComponent<Wallpaper>().ID = *record.Wallpaper(kRoomOnShow);
    scene.CreateObject("RoomFloor").AddComponent<Floor>().ID = *record.Floor(kRoomOnShow);
    auto& pet = scene.CreateObject("Pet");
    pet.SetTag("Mascota");
    data = &manager.AddComponent<DataInicialization>();
    data->enHabitacionLocal = true;
    data->roomSaving = saving;
  }
};

void ReportSize(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["save_kB"] = static_cast<double>(bytes) / 1000.0;
}

std::size_t StoredSize() {
  return GameServices::Prefs().GetString(kSaveDataKey).size();
}

void BM_Baseline_DumpUntypedJson(benchmark::State& state) {
  Road road(static_cast<int>(state.range(0)));
  const nlohmann::json tree = ReadSaveTree(WriteSaveJson(road.record));
  for (auto _ : state) benchmark::DoNotOptimize(tree.dump());
  ReportSize(state, StoredSize());
}

// The record's own JSON writer on the same data: the JSON step of the road.
void BM_WriteSaveJsonAlone(benchmark::State& state) {
  Road road(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WriteSaveJson(road.record));
  ReportSize(state, StoredSize());
}

void BM_SaveRoad_WithoutStoreWrite(benchmark::State& state) {
  Road road(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    road.saving->GuardaRooms();
    benchmark::DoNotOptimize(road.data->ComposeSaveText());
  }
  ReportSize(state, StoredSize());
}

void BM_SaveRoad_Full(benchmark::State& state) {
  Road road(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!road.data->GuardarJuego()) state.SkipWithError("the save was not stored");
  }
  ReportSize(state, StoredSize());
}

void BM_StoreWriteAlone(benchmark::State& state) {
  Road road(static_cast<int>(state.range(0)));
  const std::string text = GameServices::Prefs().GetString(kSaveDataKey);
  for (auto _ : state) GameServices::Prefs().SetString(kSaveDataKey, text);
  ReportSize(state, text.size());
}

// The untyped tree of the same JSON in one plain parse: the least any load must do.
void BM_Baseline_PlainParseOfTheSameJson(benchmark::State& state) {
  Road road(static_cast<int>(state.range(0)));
  const std::string json = WriteSaveJson(road.record);
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(json));
  ReportSize(state, StoredSize());
}

// The house scene's load of the stored save: decryption, record and keyed tree in one pass, live values.
void BM_Cargar(benchmark::State& state) {
  Road road(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!road.data->Cargar()) state.SkipWithError("the save was not read");
  }
  ReportSize(state, StoredSize());
}

// The load as it was, for comparison: a tree in written order (a linear search per key), converted
// into a keyed tree, converted back for the record.
void BM_LoadThroughTwoTrees(benchmark::State& state) {
  Road road(static_cast<int>(state.range(0)));
  const std::string stored = GameServices::Prefs().GetString(kSaveDataKey);
  for (auto _ : state) {
    auto tree =
        std::make_shared<nlohmann::json>(ReadSaveTree(DecryptFromHexText(stored, GameSettings::DataKey())));
    benchmark::DoNotOptimize(ReadSaveRecord(*tree));
  }
  ReportSize(state, StoredSize());
}

// 1 = a long-played account; 6 = about the size of the old 2.5 MB benchmark save (growth check).
BENCHMARK(BM_Baseline_DumpUntypedJson)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSaveJsonAlone)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRoad_WithoutStoreWrite)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRoad_Full)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreWriteAlone)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_PlainParseOfTheSameJson)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cargar)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadThroughTwoTrees)->Arg(1)->Unit(benchmark::kMillisecond);

// Keeps the seconds per iteration of every run, to print the goals once all have run.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
        seconds_[run.run_name.str()].push_back(run.real_accumulated_time /
                                               static_cast<double>(run.iterations));
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median over repetitions; none when the benchmark did not run (filtered out or failed).
  std::optional<double> Median(const std::string& name) const {
    const auto found = seconds_.find(name);
    if (found == seconds_.end() || found->second.empty()) return std::nullopt;
    std::vector<double> times = found->second;
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                     times.end());
    return times[times.size() / 2];
  }

 private:
  std::map<std::string, std::vector<double>> seconds_;
};

void PrintGoal(const GoalReporter& reporter, const char* goal, const std::string& measured,
               const std::string& baseline, double most) {
  const std::optional<double> cost = reporter.Median(measured);
  const std::optional<double> base = reporter.Median(baseline);
  if (!cost || !base || *base <= 0) return;
  const double ratio = *cost / *base;
  std::printf("goal %s: %.2fx (goal <= %.1fx): %s\n", goal, ratio, most, ratio <= most ? "met" : "short");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintGoal(reporter, "save-load", "BM_Cargar/1", "BM_Baseline_PlainParseOfTheSameJson/1", 1.2);
  benchmark::Shutdown();
  return 0;
}
