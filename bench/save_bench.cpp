// Cost of writing and reading a large save record, as JSON and as save text, against untyped nlohmann trees.
#include <cstdint>
#include <random>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/save_data_fields.h"
#include "game/core/state/save_data_json.h"

namespace {

using game::SAVEDATA;

// Times the writing and reading of one large generated SAVEDATA record through the game's save
// functions and, for comparison, of the same data through untyped nlohmann trees. Data() builds a
// shared Fixture on its first call: the record, its tree, its JSON, its save text and the tree's
// dump. The benchmarks read from that one object and change nothing in it, so a baseline and its
// counterpart work on equal data. Report turns the size of the text involved into a rate, so pairs
// that report the same size can be compared by rate as well as by time.
constexpr int kItemsPerRoom = 300;
constexpr int kInventorySlots = 5000;
constexpr int kFriends = 200;
constexpr int kQueuedPurchases = 500;
constexpr std::string_view kBenchKey = "bench-key-16byte";

// Indexes divisible by ten get a text and the others an empty string; i = 20 gives
// "|type:pony|a:6|b:3|c:#ff80c0", since 20 % 7 is 6.
std::string ContentText(int i) {
  return i % 10 == 0 ? "|type:pony|a:" + std::to_string(i % 7) + "|b:3|c:#ff80c0" : std::string();
}

// Appends one entry to each of the three lists per slot, so an index means the same slot in all of
// them. Ids fall in 1 to 600000 and counts in 1 to 20, so neither is ever zero.
void FillInventory(std::vector<std::int32_t>& ids, std::vector<std::int32_t>& counts,
                   std::vector<std::string>& contents, std::mt19937& random) {
  for (int i = 0; i < kInventorySlots; ++i) {
    ids.push_back(static_cast<std::int32_t>(1 + random() % 600000));
    counts.push_back(static_cast<std::int32_t>(1 + random() % 20));
    contents.push_back(ContentText(i));
  }
}

// The fixed seed repeats the same generator sequence on each run. All parts draw from this one
// generator, so adding, removing or reordering a draw changes the random values that come after
// it.
SAVEDATA LargeSave() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> position(-40.0f, 40.0f);
  SAVEDATA record;
  record.username = "benchmark_player";
  record.PetName = "Bench";
  record.Salud = 87.25f;
  for (auto& room : record.rooms) {
    for (int i = 0; i < kItemsPerRoom; ++i) {
      room.Items.push_back(static_cast<std::int32_t>(1 + random() % 600000));
      // A braced list is evaluated from left to right, so the first coordinate takes the earlier
      // draw.
      room.Positions.push_back({position(random), position(random)});
      room.Capas.push_back(i % 40);
      room.Escalas.push_back({i % 3 == 0 ? -1.0f : 1.0f, 1.0f});
      room.Containable.push_back(ContentText(i));
      // The angle is drawn only when i is divisible by 5, which is 60 of a room's 300 items; the
      // others keep the default rotation and take nothing from the generator.
      room.Rotaciones.push_back(i % 5 == 0 ? engine::Quaternion::AngleZ(position(random))
                                           : engine::Quaternion{});
      room.Rigidbody.push_back(i % 2 == 0);
    }
  }
  FillInventory(record.misItems, record.miCantidadItems, record.containedInventory, random);
  FillInventory(record.miRopa, record.miCantidadRopa, record.containedClothes, random);
  FillInventory(record.miComida, record.miCantidadComida, record.containedFood, random);
  for (auto& plot : record.plots) plot.frutas = {true, true, false, true, false};
  for (int i = 0; i < kFriends; ++i) record.amis.push_back("friend_" + std::to_string(i) + "|1|Pet name");
  for (int i = 0; i < kQueuedPurchases; ++i) {
    record.itemsBought.push_back({static_cast<std::int32_t>(1000 + i), ContentText(i), "normal"});
  }
  return record;
}

// The same data as an untyped nlohmann tree: the baseline a direct writer has to beat.
struct UntypedTreeBuilder {
  // Held by reference, so the builder can be passed as a temporary and still fill the caller's
  // tree.
  nlohmann::json& tree;

  // nlohmann reads a list made up of pairs that start with a string as an object, so this gives
  // {"x": ..., "y": ...} and not an array of arrays.
  static nlohmann::json Value(const engine::Vector2& v) { return {{"x", v.x}, {"y", v.y}}; }
  static nlohmann::json Value(const engine::Quaternion& q) {
    return {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
  }
  static nlohmann::json Value(const game::BuyQueue& unit) {
    return {{"id", unit.id}, {"contained", unit.contained}, {"type", unit.type}};
  }
  template <class T>
  static nlohmann::json Value(const std::vector<T>& list) {
    // Starting from an explicit array makes an empty list come out as [], where a default json
    // value would be null.
    nlohmann::json array = nlohmann::json::array();
    // The cast turns whatever a std::vector<bool> yields into a plain bool, and it picks the Value
    // overload by the list's declared element type.
    for (const auto& element : list) array.push_back(Value(static_cast<const T&>(element)));
    return array;
  }
  template <class T>
  static nlohmann::json Value(const T& scalar) {
    return scalar;
  }

  template <class T>
  void operator()(std::string_view key, const T& value) {
    tree[std::string(key)] = Value(value);
  }
};

struct Fixture {
  // Members are initialised in the order they are declared, and the later ones read the earlier:
  // tree and json need record, saveText needs json, treeDump needs tree. Keep this order.
  SAVEDATA record = LargeSave();
  nlohmann::json tree = [this] {
    nlohmann::json t = nlohmann::json::object();
    game::VisitSaveFields(record, UntypedTreeBuilder{t});
    return t;
  }();
  std::string json = game::WriteSaveJson(record);
  std::string saveText = game::EncryptToHexText(json, kBenchKey);
  std::string treeDump = tree.dump();
};

const Fixture& Data() {
  static const Fixture fixture;
  return fixture;
}

// Called after the timed loop, when state.iterations() holds the finished count. The counter uses
// 1000 bytes to the kB.
void Report(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["kB"] = static_cast<double>(bytes) / 1000.0;
}

void BM_Baseline_DumpUntypedTree(benchmark::State& state) {
  // The returned string is a temporary destroyed within the iteration, so the time includes
  // freeing it; the same holds for the results of the parse benchmarks.
  for (auto _ : state) benchmark::DoNotOptimize(Data().tree.dump());
  Report(state, Data().treeDump.size());
}

void BM_WriteSaveJson(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(game::WriteSaveJson(Data().record));
  Report(state, Data().json.size());
}

void BM_Baseline_ParseUntypedTree(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(Data().json));
  Report(state, Data().json.size());
}

void BM_ReadSaveJson(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(game::ReadSaveJson(Data().json));
  Report(state, Data().json.size());
}

// Goes through the same JSON twice, once for the record and once for the tree;
// BM_ReadSaveTreeThenRecord gets both from one tree.
void BM_ReadSaveJsonAndTree(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::ReadSaveJson(Data().json));
    benchmark::DoNotOptimize(game::ReadSaveTree(Data().json));
  }
  Report(state, Data().json.size());
}

void BM_ReadSaveTreeThenRecord(benchmark::State& state) {
  for (auto _ : state) {
    const auto tree = game::ReadSaveTree(Data().json);
    benchmark::DoNotOptimize(game::ReadSaveRecord(tree));
  }
  Report(state, Data().json.size());
}

void BM_Baseline_DumpUntypedTreeAsSaveText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(game::EncryptToHexText(Data().tree.dump(), kBenchKey));
  // Both text writers report the size of the fixture's save text, so their rates differ only by
  // their times.
  Report(state, Data().saveText.size());
}

void BM_WriteSaveText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::EncryptToHexText(game::WriteSaveJson(Data().record), kBenchKey));
  }
  Report(state, Data().saveText.size());
}

void BM_Baseline_ParseUntypedTreeFromSaveText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(nlohmann::json::parse(game::DecryptFromHexText(Data().saveText, kBenchKey)));
  }
  Report(state, Data().saveText.size());
}

void BM_ReadSaveText(benchmark::State& state) {
  for (auto _ : state) {
    const auto tree = game::ReadSaveTree(game::DecryptFromHexText(Data().saveText, kBenchKey));
    benchmark::DoNotOptimize(game::ReadSaveRecord(tree));
  }
  Report(state, Data().saveText.size());
}

// The start-up tests the save tree for optional keys: each test is one lookup in the document.
void BM_ContainsKeyOnSaveTree(benchmark::State& state) {
  // Built before the loop, so the lookup is timed without the parse.
  const auto tree = game::ReadSaveTree(Data().json);
  for (auto _ : state) benchmark::DoNotOptimize(game::JsonDataContainsKey(tree, "itemsBought"));
}

// A tree of another JSON type is converted before each test: a copy of every key and list.
void BM_Baseline_ContainsKeyOnConvertedTree(benchmark::State& state) {
  const nlohmann::json tree = nlohmann::json::parse(Data().json);
  for (auto _ : state)
    benchmark::DoNotOptimize(game::JsonDataContainsKey(engine::text::Json(tree), "itemsBought"));
}

BENCHMARK(BM_Baseline_DumpUntypedTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSaveJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ParseUntypedTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSaveJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSaveJsonAndTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSaveTreeThenRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_DumpUntypedTreeAsSaveText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSaveText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ParseUntypedTreeFromSaveText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSaveText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ContainsKeyOnConvertedTree)->Unit(benchmark::kMicrosecond);
// Without a Unit the result is shown in nanoseconds, the library's default.
BENCHMARK(BM_ContainsKeyOnSaveTree);

}  // namespace

BENCHMARK_MAIN();
