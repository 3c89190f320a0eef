// Item catalogue costs, each beside its baseline in the same run: reading 5 000 entries (against parsing
// them into a whole JSON document); 10 000 lookups through the index, first requests that build the items
// and repeat lookups of built items apart, against the linear walk of the entries and the built list; and
// the data step of the set-up scene reading from a warm package cache (against the same step keeping a
// whole JSON document).
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/no_assets.h"
#include "engine/assets/package_archive.h"
#include "engine/assets/package_cache.h"
#include "engine/base/log.h"
#include "engine/crypto/blowfish.h"
#include "engine/net/http_client.h"
#include "engine/text/json.h"
#include "engine/time/task.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/items/catalogue/data_tables.h"
#include "game/items/catalogue/item_catalogue.h"
#include "game/items/catalogue/item_db.h"
#include "game/registry/game_start.h"

namespace {

using engine::text::Json;

constexpr int kItems = 5000;
constexpr int kLookups = 10000;
constexpr std::string_view kKey = "bench-key-16byte";
constexpr std::string_view kVolcanoKey = "bench-volc-16byt";

// Entries numbered 10 000 upwards with gaps; about one in fifty numbers appears twice.
std::string CatalogueText() {
  Json items = Json::array();
  const char* kinds[] = {"decoration2", "food2", "clothes2"};
  for (int i = 0; i < kItems; ++i) {
    const int id = 10000 + i * 3 - (i % 50 == 49 ? 3 : 0);
    items.push_back(Json{{"id", id},
                         {"name", "Item " + std::to_string(id)},
                         {"cost", 10 + i % 400},
                         {"type", "decorationObject"},
                         {"canBeSold", true},
                         {"canBeGifted", i % 2 == 0},
                         {"stackable", i % 3 == 0},
                         {"icon", "icon" + std::to_string(id)},
                         {"reference", "ref" + std::to_string(id)},
                         {"referenceMaterial", ""},
                         {"inventory", kinds[i % 3]},
                         {"sType", 1 + i % 3}});
  }
  return items.dump();
}

// Numbers drawn over the catalogue's range, so some are absent.
std::vector<int> LookupNumbers() {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> number(10000, 10000 + kItems * 3);
  std::vector<int> numbers(kLookups);
  for (int& n : numbers) n = number(random);
  return numbers;
}

const std::string& Catalogue() {
  static const std::string text = CatalogueText();
  return text;
}

void BM_ReadCatalogue(benchmark::State& state) {
  game::ItemCatalogue catalogue;
  for (auto _ : state) {
    catalogue.Load(Catalogue());
    benchmark::DoNotOptimize(catalogue.itemData().size());
  }
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMillisecond);

// Baseline: the same text parsed into a whole JSON document.
void BM_ReadCatalogueAsDocument(benchmark::State& state) {
  for (auto _ : state) {
    const Json document = Json::parse(Catalogue());
    benchmark::DoNotOptimize(document.size());
  }
}
BENCHMARK(BM_ReadCatalogueAsDocument)->Unit(benchmark::kMillisecond);

// A loaded catalogue without assets, its missing templates' warnings swallowed.
struct LoadedCatalogue {
  LoadedCatalogue() {
    catalogue.SetAssetSource(std::make_shared<bench::NoAssets>());
    catalogue.Load(Catalogue());
  }
  game::ItemCatalogue catalogue;
  engine::LogCapture quiet;
};

// First requests: every lookup on a fresh catalogue, so each number found is built then.
void BM_FirstRequestsIndexed(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  const std::vector<int> numbers = LookupNumbers();
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<LoadedCatalogue>();
    state.ResumeTiming();
    for (int n : numbers) benchmark::DoNotOptimize(loaded->catalogue.InitDatabaseItem(n));
    state.PauseTiming();
    loaded.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_FirstRequestsIndexed)->Unit(benchmark::kMillisecond);

// Repeat lookups: the same numbers again once every one of them was built.
void BM_RepeatLookupsIndexed(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  const std::vector<int> numbers = LookupNumbers();
  LoadedCatalogue loaded;
  for (int n : numbers) loaded.catalogue.InitDatabaseItem(n);
  for (auto _ : state)
    for (int n : numbers) benchmark::DoNotOptimize(loaded.catalogue.InitDatabaseItem(n));
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_RepeatLookupsIndexed)->Unit(benchmark::kMillisecond);

// The baseline: walk the entries (testing the built list at each matching number), build, then walk the
// built list for the answer.
struct WalkedItem {
  int ID;
  std::string Name;
  int Cost;
};

bool BuiltAlready(const std::vector<std::unique_ptr<WalkedItem>>& database, int id) {
  for (const auto& item : database)
    if (item->ID == id) return true;
  return false;
}

WalkedItem* LinearLookup(const Json& entries, std::vector<std::unique_ptr<WalkedItem>>& database, int id) {
  for (const Json& entry : entries) {
    if (entry["id"].get<int>() == id && !BuiltAlready(database, id)) {
      database.push_back(std::make_unique<WalkedItem>(
          WalkedItem{id, entry["name"].get<std::string>(), entry["cost"].get<int>()}));
      break;
    }
  }
  for (const auto& item : database)
    if (item->ID == id) return item.get();
  return nullptr;
}

// Baseline of the first requests: a fresh built list each time.
void BM_FirstRequestsWalk(benchmark::State& state) {
  const std::vector<int> numbers = LookupNumbers();
  const Json entries = Json::parse(Catalogue());
  for (auto _ : state) {
    std::vector<std::unique_ptr<WalkedItem>> database;
    for (int n : numbers) benchmark::DoNotOptimize(LinearLookup(entries, database, n));
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_FirstRequestsWalk)->Unit(benchmark::kMillisecond);

// Baseline of the repeat lookups: every number built already, so each walk runs to the end.
void BM_RepeatLookupsWalk(benchmark::State& state) {
  const std::vector<int> numbers = LookupNumbers();
  const Json entries = Json::parse(Catalogue());
  std::vector<std::unique_ptr<WalkedItem>> database;
  for (int n : numbers) LinearLookup(entries, database, n);
  for (auto _ : state)
    for (int n : numbers) benchmark::DoNotOptimize(LinearLookup(entries, database, n));
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_RepeatLookupsWalk)->Unit(benchmark::kMillisecond);

// The data package of a start whose cache is warm: read from disk, checked, then the catalogue decrypted
// and parsed and every table decrypted.
engine::assets::PackageWriter DataPackage() {
  using engine::assets::AssetInfo;
  using engine::assets::AssetKind;
  engine::assets::PackageWriter writer;
  auto add = [&](const std::string& name, const std::string& text) {
    writer.Add(AssetInfo{name, AssetKind::kText, "", std::nullopt}, text);
  };
  add("Resources.txt", game::EncryptToHexText(Catalogue(), kKey));
  std::string list;
  for (int i = 0; i < 60; ++i) list += std::to_string(10000 + i * 3) + ";";
  for (const char* table :
       {"fishing.txt", "lostForest.txt", "lostForestToCheck.txt", "ancientEgypt.txt",
        "ancientEgyptToCheck.txt", "deepOcean.txt", "deepOceanToCheck.txt", "cloudLand.txt",
        "cloudLandToCheck.txt", "rwItemX.txt", "rwItemXE.txt", "Poop.txt"})
    add(table, game::EncryptToHexText(list, kKey));
  add("volcano.txt", game::EncryptToHexText(list, kVolcanoKey));
  add("volcanoToCheck.txt", game::EncryptToHexText(list, kVolcanoKey));
  const std::string layout = R"({"itemsID":[10000,10003],"itemsPosition":[{"x":1,"y":2},{"x":3,"y":4}],)"
                             R"("tagsPrices":[5],"tagsPosition":[{"x":0,"y":0}],"tagsType":[false],)"
                             R"("limXDer":10,"limXIzq":-10})";
  for (const char* floor :
       {"food",       "food2nd",    "toys",         "toys2nd",      "toys3rd",      "toys4th", "clothes",
        "clothes2nd", "clothes3rd", "clothes4th",   "itembankshop", "diy",          "diy2nd",  "diy3rd",
        "diy4th",     "furniture",  "furniture2nd", "furniture3rd", "furniture4th", "garden",  "garden2nd",
        "garden3rd",  "garden4th",  "magic",        "magic2nd"})
    add(std::string(floor) + "_shop.txt", game::EncryptToHexText(layout, kKey));
  add("regalos.txt", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
  add("lang.txt", "<lang><English><string name=\"a\">A</string></English></lang>");
  return writer;
}

// The package read from disk at each run, then `readData` on it.
template <class ReadData>
void RunDataStep(benchmark::State& state, ReadData readData) {
  engine::Log::SetQuiet(true);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pethouse-catalogue-bench";
  std::filesystem::remove_all(folder);
  engine::HttpClient http;
  engine::assets::PackageCache cache(folder, http);
  const std::string url = "http://127.0.0.1:1/storage/Android33/data";
  std::filesystem::create_directories(cache.EntryPath(url, 7).parent_path());
  DataPackage().WriteFile(cache.EntryPath(url, 7));
  for (auto _ : state) {
    const engine::Completion<engine::assets::PackageResult> request = cache.Request(url, 7);
    if (!request.done() || !request.result()->Ok()) {
      state.SkipWithError("the cached package was not served from the cache");
      break;
    }
    if (const auto failure = readData(*request.result()->package)) {
      state.SkipWithError(failure->c_str());
      break;
    }
    state.PauseTiming();
    cache.UnloadAll();  // the next start reads it from disk again
    state.ResumeTiming();
  }
  game::ResetRunState();
  std::filesystem::remove_all(folder);
}

void BM_DataStepWarmCache(benchmark::State& state) {
  RunDataStep(state, [](const engine::assets::Package& package) {
    return game::ItemDB::ReadDataFiles(package, std::string(kKey), std::string(kVolcanoKey));
  });
}
BENCHMARK(BM_DataStepWarmCache)->Unit(benchmark::kMillisecond);

// Baseline: the same step keeping the catalogue as a whole JSON document.
void BM_DataStepWarmCacheAsDocument(benchmark::State& state) {
  static Json document;
  RunDataStep(state, [](const engine::assets::Package& package) -> std::optional<std::string> {
    document = Json::parse(game::DecryptFromHexText(*package.ReadText("Resources.txt"), kKey));
    game::DataTables::Read([&package](const std::string& name) { return package.ReadText(name); },
                           std::string(kKey), std::string(kVolcanoKey));
    return std::nullopt;
  });
}
BENCHMARK(BM_DataStepWarmCacheAsDocument)->Unit(benchmark::kMillisecond);

// The share of the data step that is the catalogue's decryption.
void BM_DecryptCatalogue(benchmark::State& state) {
  const std::string hex = game::EncryptToHexText(Catalogue(), kKey);
  for (auto _ : state) benchmark::DoNotOptimize(game::DecryptFromHexText(hex, kKey));
}
BENCHMARK(BM_DecryptCatalogue)->Unit(benchmark::kMillisecond);

// Baseline: the same hex read, then deciphered one block at a time by OpenSSL's block function.
void BM_DecryptCatalogueBlockByBlock(benchmark::State& state) {
  const std::string hex = game::EncryptToHexText(Catalogue(), kKey);
  const engine::crypto::BlowfishKey key(kKey);
  for (auto _ : state) {
    std::string bytes(hex.size() / 2, '\0');
    auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<char>(nibble(hex[2 * i]) * 16 + nibble(hex[2 * i + 1]));
    for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
      auto* at = reinterpret_cast<unsigned char*>(bytes.data() + i);
      std::uint32_t words[2] = {0, 0};
      for (int b = 0; b < 4; ++b) words[0] = words[0] << 8 | at[b], words[1] = words[1] << 8 | at[4 + b];
      key.DecryptBlock(words);
      for (int b = 0; b < 4; ++b)
        at[b] = static_cast<unsigned char>(words[0] >> (24 - 8 * b)),
        at[4 + b] = static_cast<unsigned char>(words[1] >> (24 - 8 * b));
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_DecryptCatalogueBlockByBlock)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
