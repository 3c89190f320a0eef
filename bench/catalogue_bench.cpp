// Item catalogue costs: parsing 5 000 entries, 10 000 lookups through the index against a linear walk of
// the entries and the built list, and the data step of the set-up scene reading from a warm package cache.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/assets/package_archive.h"
#include "engine/assets/package_cache.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/text/json.h"
#include "engine/time/task.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/items/catalogue/item_catalogue.h"
#include "game/items/catalogue/item_db.h"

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

// No pictures or templates: the lookups alone are measured.
class NoAssets final : public game::ItemAssetSource {
 public:
  std::shared_ptr<engine::Sprite> Icon(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::ObjectTemplate> Template(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::Material> Material(const std::string&, const std::string&) const override {
    return nullptr;
  }
};

const std::string& Catalogue() {
  static const std::string text = CatalogueText();
  return text;
}

void BM_ParseCatalogue(benchmark::State& state) {
  game::ItemCatalogue catalogue;
  for (auto _ : state) {
    catalogue.Load(Catalogue());
    benchmark::DoNotOptimize(catalogue.itemData().size());
  }
}
BENCHMARK(BM_ParseCatalogue)->Unit(benchmark::kMillisecond);

// Every lookup through the catalogue's index by number (items built on their first request).
void BM_LookupIndexed(benchmark::State& state) {
  engine::Log::SetQuiet(true);
  const std::vector<int> numbers = LookupNumbers();
  for (auto _ : state) {
    state.PauseTiming();
    game::ItemCatalogue catalogue;
    catalogue.SetAssetSource(std::make_shared<NoAssets>());
    catalogue.Load(Catalogue());
    engine::LogCapture quiet;  // the missing templates' warnings
    state.ResumeTiming();
    for (int n : numbers) benchmark::DoNotOptimize(catalogue.InitDatabaseItem(n));
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_LookupIndexed)->Unit(benchmark::kMillisecond);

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

void BM_LookupLinearWalk(benchmark::State& state) {
  const std::vector<int> numbers = LookupNumbers();
  const Json entries = Json::parse(Catalogue());
  for (auto _ : state) {
    std::vector<std::unique_ptr<WalkedItem>> database;
    for (int n : numbers) benchmark::DoNotOptimize(LinearLookup(entries, database, n));
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_LookupLinearWalk)->Unit(benchmark::kMillisecond);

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

void BM_DataStepWarmCache(benchmark::State& state) {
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
    if (const auto failure = game::ItemDB::ReadDataFiles(*request.result()->package, std::string(kKey),
                                                         std::string(kVolcanoKey))) {
      state.SkipWithError(failure->c_str());
      break;
    }
    state.PauseTiming();
    cache.UnloadAll();  // the next start reads it from disk again
    state.ResumeTiming();
  }
  game::ItemDB::ResetRun();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DataStepWarmCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
