// Cost of the whole save road of a house scene (capture of the room on show, record, JSON, save text,
// synced store write) for a long-played account, against the untyped JSON dump of the same data; and
// of its load (Cargar: stored text, decryption, record and keyed tree) against the plain load of the
// same stored save.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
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
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/rooms/room_navigation.h"
#include "game/house/rooms/room_saving.h"
#include "game/house/rooms/room_surfaces.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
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

struct InventorySlots {
  std::vector<CapturedSlot> bag, closet, pantry;
};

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

// The run's three lists hold the slots, as the scene's refill leaves them.
void FillRunInventories(const InventorySlots& slots) {
  static std::deque<Item> items;
  const auto fill = [](SlotList& list, const std::vector<CapturedSlot>& from) {
    list.clear();
    for (const CapturedSlot& slot : from) {
      Item& item = items.emplace_back();
      item.ID = slot.id;
      list.emplace_back(&item, slot.quantity, slot.contained);
    }
  };
  fill(Inventario::nuevaListaItems(), slots.bag);
  fill(Inventario::nuevaListaClothes(), slots.closet);
  fill(Inventario::nuevaListaFood(), slots.pantry);
  GameManager& gm = GameManager::Current();
  gm.inventarioCargado = gm.ropaCargado = gm.foodCargado = true;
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
    FillRunInventories(Inventories());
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

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Freed trees leave tens of thousands of small blocks that the allocator merges at the next large
// request, whoever makes it: settling them first keeps that cost out of the step timed next.
void SettleHeap() {
  void* block = std::malloc(64 * 1024);
  benchmark::DoNotOptimize(block);
  std::free(block);
}

template <class Step>
double SecondsOf(Step step) {
  SettleHeap();
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The house scene's load against the plain load of the same stored save (read, decrypt, one untyped
// nlohmann parse: the least any load of it does) and against the bare parse of its JSON, in turns
// within one loop so that all meet the same machine load and heap. Each builds its trees from nothing,
// as a scene's load does, and no tree is destroyed while a clock runs. The load as it was (a tree in
// written order with a linear search per key, converted into a keyed tree and back for the record)
// runs in the same turns. The time shown is Cargar's.
void BM_SaveLoadInTurns(benchmark::State& state) {
  Road road(static_cast<int>(state.range(0)));
  const std::string json = WriteSaveJson(road.record);
  std::vector<double> cargar, plainLoad, bareParse, twoTrees;
  for (auto _ : state) {
    road.data->itemData.reset();
    road.data->Progreso = SAVEDATA();
    bool read = false;
    cargar.push_back(SecondsOf([&] { read = road.data->Cargar(); }));
    if (!read) state.SkipWithError("the save was not read");
    nlohmann::json plain, bare;
    plainLoad.push_back(SecondsOf([&] {
      const std::string stored = GameServices::Prefs().GetString(kSaveDataKey);
      plain = nlohmann::json::parse(DecryptFromHexText(stored, GameSettings::DataKey()));
    }));
    bareParse.push_back(SecondsOf([&] { bare = nlohmann::json::parse(json); }));
    std::shared_ptr<nlohmann::json> keyed;
    SAVEDATA record;
    twoTrees.push_back(SecondsOf([&] {
      const std::string stored = GameServices::Prefs().GetString(kSaveDataKey);
      keyed =
          std::make_shared<nlohmann::json>(ReadSaveTree(DecryptFromHexText(stored, GameSettings::DataKey())));
      record = ReadSaveRecord(*keyed);
    }));
    benchmark::DoNotOptimize(plain);
    benchmark::DoNotOptimize(bare);
    state.SetIterationTime(cargar.back());
  }
  const double load = Median(cargar);
  state.counters["cargar_ms"] = load * 1e3;
  state.counters["plain_load_ms"] = Median(plainLoad) * 1e3;
  state.counters["bare_parse_ms"] = Median(bareParse) * 1e3;
  state.counters["two_trees_ms"] = Median(twoTrees) * 1e3;
  state.counters["ratio"] = load / Median(plainLoad);
  state.counters["to_bare_parse"] = load / Median(bareParse);
  state.counters["two_trees_to_bare_parse"] = Median(twoTrees) / Median(bareParse);
  ReportSize(state, StoredSize());
}

// 1 = a long-played account; 6 = about the size of the old 2.5 MB benchmark save (growth check).
BENCHMARK(BM_Baseline_DumpUntypedJson)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSaveJsonAlone)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRoad_WithoutStoreWrite)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveRoad_Full)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreWriteAlone)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLoadInTurns)->Arg(1)->Arg(6)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keeps the counters of every repetition, to print the goals once all have run.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      for (const auto& [name, counter] : run.counters)
        counters_[run.run_name.str() + " " + name].push_back(counter.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median over repetitions; none when the benchmark did not run (filtered out or failed).
  std::optional<double> MedianOf(const std::string& run, const std::string& counter) const {
    const auto found = counters_.find(run + " " + counter);
    if (found == counters_.end() || found->second.empty()) return std::nullopt;
    return Median(found->second);
  }

 private:
  std::map<std::string, std::vector<double>> counters_;
};

void PrintGoals(const GoalReporter& reporter) {
  const std::string run = "BM_SaveLoadInTurns/1/manual_time";
  const std::optional<double> ratio = reporter.MedianOf(run, "ratio");
  if (!ratio) return;
  std::printf("goal save-load: %.2fx (goal <= 1.2x): %s\n", *ratio, *ratio <= 1.2 ? "met" : "short");
  const auto bare = reporter.MedianOf(run, "to_bare_parse");
  const auto before = reporter.MedianOf(run, "two_trees_to_bare_parse");
  if (bare && before)
    std::printf("save-load against the bare JSON parse: %.2fx (the load through two trees: %.2fx)\n", *bare,
                *before);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintGoals(reporter);
  benchmark::Shutdown();
  return 0;
}
