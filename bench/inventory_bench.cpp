// Inventory panel costs on a bag of 5 000 slots: one keystroke of the search (filter and page rebuild),
// a category tag, and a page rebuild alone, against a plain scan of the same list for the same word.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/no_assets.h"
#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/render_backend.h"
#include "engine/text/json.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/data_values.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/inventory_panels.h"
#include "game/registry/game_start.h"

namespace {

constexpr int kSlots = 5000;
const char* const kWords[] = {"Blue",   "Sofa",  "Teddy", "Bear", "Oak", "Door",   "Tree",   "Lamp",
                              "Window", "Chair", "Seed",  "Box",  "Rug", "Mirror", "Flower", "Wall"};

// Two or three words a name, 500 distinct items, each in the bag ten times.
void LoadBag() {
  engine::text::Json items = engine::text::Json::array();
  for (int i = 0; i < 500; ++i) {
    std::string name = std::string(kWords[i % 16]) + " " + kWords[(i / 16) % 16];
    if (i % 3 == 0) name += std::string(" ") + kWords[(i * 7) % 16];
    items.push_back({{"id", 1000 + i},
                     {"name", name},
                     {"cost", 1},
                     {"type", "decorationObject"},
                     {"canBeSold", true},
                     {"canBeGifted", true},
                     {"stackable", false},
                     {"icon", ""},
                     {"reference", ""},
                     {"referenceMaterial", ""},
                     {"inventory", "decoration"},
                     {"sType", 1}});
  }
  game::ItemDB::Catalogue().Clear();
  game::ItemDB::Catalogue().SetAssetSource(std::make_shared<bench::NoAssets>());
  game::ItemDB::Catalogue().Load(items.dump());
  game::Inventario::nuevaListaItems().clear();
  for (int n = 0; n < kSlots; ++n) {
    game::Inventario::nuevaListaItems().emplace_back(
        game::ItemDB::Catalogue().InitDatabaseItem(1000 + n % 500), 1, "");
  }
}

// A house canvas with the three panels, the bag open on page 1.
struct Stage {
  engine::Runtime runtime;
  game::Inventario* inventario = nullptr;
  Stage() {
    game::InstallGame(runtime, nullptr);
    runtime.RegisterScene("Bench", [this](engine::Scene& scene) {
      game::ui::MakeCamera(scene);
      auto& canvas = game::ui::MakeCanvas(scene);
      auto& managers = scene.CreateObject("Managers");
      auto& values = managers.AddComponent<game::DataValues>();
      inventario = &managers.AddComponent<game::Inventario>();
      auto panels = game::BuildInventoryPanels(canvas.transform(), *inventario, values);
      panels.bag.SetActive(true);
    });
    runtime.LoadScene("Bench");
    runtime.RunFrames(1);
    inventario->InitFilterList();
    inventario->InstanciaInventario();
    runtime.RunFrames(1);
  }
};

Stage& SharedStage() {
  static Stage* stage = [] {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    LoadBag();
    return new Stage();
  }();
  return *stage;
}

// The keystrokes of typing "door" and taking it back.
const std::vector<std::string> kTyping = {"d", "do", "doo", "door", "doo", "do", "d", ""};

void BM_SearchKeystroke(benchmark::State& state) {
  Stage& stage = SharedStage();
  std::size_t k = 0;
  for (auto _ : state) {
    stage.inventario->BusquedaInventario(kTyping[k++ % kTyping.size()]);
    state.PauseTiming();
    stage.runtime.Step();  // the old slot objects go at the end of the frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

void BM_CategoryFilter(benchmark::State& state) {
  Stage& stage = SharedStage();
  int category = 1;
  for (auto _ : state) {
    stage.inventario->InicializaFiltroInventario(category);
    category = category % 6 + 1;
    state.PauseTiming();
    stage.runtime.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CategoryFilter)->Unit(benchmark::kMicrosecond);

void BM_PageRebuild(benchmark::State& state) {
  Stage& stage = SharedStage();
  stage.inventario->FiltraTodoInventario(false);
  for (auto _ : state) {
    stage.inventario->MueveItemsInventario("derecha");
    state.PauseTiming();
    stage.runtime.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PageRebuild)->Unit(benchmark::kMicrosecond);

// Baseline: the same keystrokes as a bare loop over the same list, lower-casing ASCII in place.
void BM_PlainScan(benchmark::State& state) {
  SharedStage();
  const game::SlotList& bag = game::Inventario::nuevaListaItems();
  std::size_t k = 0;
  for (auto _ : state) {
    const std::string& word = kTyping[k++ % kTyping.size()];
    std::vector<const game::NuevoSlotItem*> found;
    std::string lower;
    for (const game::NuevoSlotItem& slot : bag) {
      lower.assign(slot.item->Name);
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      if (lower.find(word) != std::string::npos) found.push_back(&slot);
    }
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMicrosecond);

}  // namespace
