/*
 * Rebuilds the planted plots of a garden from a save. Plots are found by tag and filled with their
 * records, then one network time gives every plot its hours since planting; without that time the
 * load stops and the player leaves the garden. The remaining passes share the DirtPlot fields and
 * depend on their order: stored fruit is read, old enough trees are placed, fruit is shown on
 * them, and plots still without a tree get the young plant. Each pass covers all plots before the
 * next begins.
 */
#include "game/garden/tree_loader.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/network_time.h"
#include "game/core/state/run_random.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/garden_items.h"
#include "game/garden/garden_time_failure.h"
#include "game/garden/planting_time.h"
#include "game/items/catalogue/item_db.h"

namespace game {
namespace {

using nlohmann::json;

// TreeLoaderFor picks rows by position, so the order must stay: own gardens before visited ones,
// and five plots before ten within each pair.
constexpr std::array<TreeLoaderRow, 4> kLoaders = {{
    {"CargaArbolesJardin", 5, false, 16},
    {"CargaArbolesJardinDiez", 10, false, 14},
    {"CargaArbolesJardinVisitado", 5, true, 0},
    {"CargaArbolesJardinVisitadoDiez", 10, true, 0},
}};
// The highest first slot a draw may give. The slot after it is marked only below this value, so
// index 4 is the last one a draw touches.
constexpr int kFirstSlots = 4;
constexpr double kSecondLookHours = 6, kThirdLookAfterHours = 8;

const json* Member(const json& save, const std::string& key) {
  if (!save.is_object()) return nullptr;
  auto found = save.find(key);
  return found == save.end() ? nullptr : &*found;
}

// Another player's save may hold anything: a value of another type, or no key, is an empty plot's.
std::int32_t TreeIdAt(const json& save, const std::string& key) {
  const json* value = Member(save, key);
  if (!value || !value->is_number_integer()) return 0;
  // Read as 64 bits and then checked: an id of 3000000000 becomes 0, an empty plot's id, instead
  // of wrapping to a negative number.
  const auto id = value->get<std::int64_t>();
  return id >= 0 && id <= INT32_MAX ? static_cast<std::int32_t>(id) : 0;
}
bool StatusAt(const json& save, const std::string& key) {
  const json* value = Member(save, key);
  return value && value->is_boolean() && value->get<bool>();
}
std::string TimeAt(const json& save, const std::string& key) {
  const json* value = Member(save, key);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

// One plot of the call: its component, position (from 1) and hours since planting.
struct Plot {
  DirtPlot* dirt;
  int position;
  std::size_t index;  // into the key groups
  double hours = 0;
};

// A missing plot leaves a gap but shifts nothing: without the second one, the third still has
// position 3 and index 2, so it reads its own keys and follows its own fruit rule.
std::vector<Plot> FindPlots(engine::Runtime& runtime, const PlotKeys& keys) {
  std::vector<Plot> plots;
  for (std::size_t i = 0; i < keys.tags.size(); ++i) {
    engine::GameObject* object = runtime.FindWithTag(keys.tags[i]);
    DirtPlot* dirt = object ? object->GetComponent<DirtPlot>() : nullptr;
    if (!dirt) {
      engine::Log::Warning("garden: no plot tagged " + keys.tags[i] + " in the scene");
      continue;
    }
    plots.push_back({dirt, static_cast<int>(i) + 1, i});
  }
  return plots;
}

// Steps 3 and 4: the records, field by field over all plots, then the planting times.
void ReadRecords(std::vector<Plot>& plots, const json& save, const PlotKeys& keys) {
  for (Plot& p : plots) p.dirt->treeID = TreeIdAt(save, keys.treeIds[p.index]);
  for (Plot& p : plots) p.dirt->isActive = StatusAt(save, keys.statuses[p.index]);
  for (Plot& p : plots) p.dirt->tiempoPlantaje = TimeAt(save, keys.times[p.index]);
  for (Plot& p : plots) {
    DirtPlot& dirt = *p.dirt;
    if (dirt.tiempoPlantaje.empty()) {
      // Year 1 makes the hours since planting enormous, so an active plot without a time text
      // grows at once.
      dirt.tiempo = EarliestTime();
      continue;
    }
    if (!VerificaFecha(dirt.tiempoPlantaje)) dirt.tiempoPlantaje = std::string(kOlderSaveTimeText);
    // The text written just above is itself not of the pattern, so for it the read gives none and
    // value_or supplies OlderSaveTime. A valid text gives its own time.
    dirt.tiempo = ReadPlantingTime(dirt.tiempoPlantaje).value_or(OlderSaveTime());
  }
}

// Step 6: the stored entries over the plot's slots; an empty or missing list leaves them.
void ReadFruit(DirtPlot& dirt, const json& save, const std::string& key) {
  // Only ever lengthened, so later passes can rely on at least kFruitSlots entries and slots
  // beyond that are kept.
  if (dirt.frutasStatus.size() < kFruitSlots) dirt.frutasStatus.resize(kFruitSlots, false);
  const json* stored = Member(save, key);
  if (!stored || !stored->is_array() || stored->empty()) return;
  // A shorter list sets only the slots it has and the rest keep their state; surplus entries are
  // ignored, and one that is not a boolean counts as no fruit.
  for (std::size_t k = 0; k < dirt.frutasStatus.size() && k < stored->size(); ++k)
    dirt.frutasStatus[k] = (*stored)[k].is_boolean() && (*stored)[k].get<bool>();
}

const Item* TreeOf(const DirtPlot& dirt) {
  const Item* tree = ItemDB::Catalogue().InitDatabaseItem(dirt.treeID);
  // An entry without a root object counts as missing, so a tree handed to PlaceTree has one.
  return tree && tree->ObjetoRoot() ? tree : nullptr;
}

// Step 7; a tree the catalogue lacks leaves its plot a young plant.
void GrowTree(DirtPlot& dirt, double hours) {
  // Strictly more than 12 hours, in step with CountdownOf: at exactly 12 the slot still counts
  // down and the plant is still young.
  if (!dirt.isActive || hours <= kGrownAfterHours) return;
  const Item* tree = TreeOf(dirt);
  if (!tree) {
    engine::Log::Warning("garden: the tree " + std::to_string(dirt.treeID) + " of " +
                         dirt.gameObject().tag() + " is not in the catalogue; it stays a young plant");
    return;
  }
  dirt.PlaceTree(*tree);
  // Set only once the tree stands, because the panel takes this flag as grown whatever time is
  // left.
  dirt.yacrecio = true;
}

// Step 8: the kind of the seed that grows the plot's tree.
void RestoreKind(DirtPlot& dirt) {
  if (!dirt.isActive) return;
  // The kind is found in two steps: the tree's BonsaiID names its seed item by semillaID, and that
  // item's TreeSeed holds the kind.
  const BonsaiID* bonsai = BonsaiOf(TreeOf(dirt));
  const TreeSeed* seed = bonsai ? SeedOf(ItemDB::Catalogue().InitDatabaseItem(bonsai->semillaID)) : nullptr;
  if (!seed) {
    engine::Log::Warning("garden: no seed data for the tree " + std::to_string(dirt.treeID) + " of " +
                         dirt.gameObject().tag() + "; its plant kind stays unknown");
    return;
  }
  dirt.tipoDePlanta = seed->tipoDePlanta;
}

// Step 9: the stored fruit shown; the drawn fruit only noted, for the next restore.
void ShowFruit(DirtPlot& dirt, int position, const TreeLoaderRow& row, FruitDraw draw) {
  engine::GameObject* tree = dirt.Arbol();
  if (!tree) return;
  dirt.ArbolContenido = tree;
  engine::Transform& fruit = tree->transform();
  // Runs before the draw is noted below, which is what keeps new fruit hidden until a later
  // restore. Child k of the tree belongs to entry k, and the shorter of the two lists ends the
  // loop.
  for (int k = 0; k < fruit.childCount() && k < static_cast<int>(dirt.frutasStatus.size()); ++k)
    if (dirt.frutasStatus[static_cast<std::size_t>(k)]) fruit.GetChild(k)->gameObject().SetActive(true);
  if (row.visited || !GetsFruit(position, draw.a) || draw.s < 1 || draw.s > kFirstSlots) return;
  dirt.frutasStatus[static_cast<std::size_t>(draw.s)] = true;
  // A draw marks two neighbouring entries where it can: s = 2 sets 2 and 3, while s = 4 sets 4
  // alone.
  if (draw.s < kFirstSlots) dirt.frutasStatus[static_cast<std::size_t>(draw.s) + 1] = true;
}

// Step 10.
void ShowYoungPlant(DirtPlot& dirt, double hours) {
  // A tree already standing ends this, so the pass must come after GrowTree, or a grown plot would
  // show its young plant as well.
  if (!dirt.isActive || dirt.Arbol()) return;
  engine::GameObject* young = dirt.Tronco();
  if (!young) return;
  young->SetActive(true);
  // A tree the catalogue lacks shows as the oldest young plant.
  const std::string_view look = YoungPlantLook(std::min(hours, kGrownAfterHours));
  auto* picture = young->GetComponent<engine::SpriteRenderer>();
  // An empty look, below six hours, leaves the picture the scene gave the plant.
  if (picture && !look.empty()) picture->SetSprite(engine::Pictures::SpriteOrPlaceholder(look));
}

}  // namespace

const std::array<TreeLoaderRow, 4>& TreeLoaders() {
  return kLoaders;
}

const TreeLoaderRow& TreeLoaderFor(bool visited, int plots) {
  // A visited garden of ten plots gives 2 + 1, the last row; five plots or fewer take the first
  // row of their pair.
  return kLoaders[(visited ? 2 : 0) + (plots > 5 ? 1 : 0)];
}

PlotKeys KeysOfPlots(int first, int count) {
  PlotKeys keys;
  // All five groups grow together, so one index means the same plot in each. With first 6 and
  // count 5, index 0 holds "DirtPlot6TreeID" and "TiempoDirtPlot6", and index 4 those of plot 10.
  for (int k = first; k < first + count; ++k) {
    const std::string n = std::to_string(k);
    keys.tags.push_back(PlotTag(k));
    keys.treeIds.push_back("DirtPlot" + n + "TreeID");
    keys.statuses.push_back("DirtPlot" + n + "Status");
    keys.times.push_back("TiempoDirtPlot" + n);
    keys.fruits.push_back("frutasPlot" + n);
  }
  return keys;
}

// One number serves the whole call: a = 7 gives fruit to positions 2 and 3, a = 3 to 1, 4 and 5 to
// 10. No set holds a number above 9, so the higher draws bring nothing.
bool GetsFruit(int position, int a) {
  auto in = [a](std::initializer_list<int> set) { return std::find(set.begin(), set.end(), a) != set.end(); };
  switch (position) {
    case 1:
    case 4:
      return in({1, 3, 6});
    case 2:
      return in({4, 7, 9});
    case 3:
      return in({2, 5, 7});
    default:
      return position >= 5 && position <= 10 && in({2, 3, 8});
  }
}

std::string_view YoungPlantLook(double hours) {
  // Exactly 8 hours is still the second look, and exactly 6 already is.
  if (hours > kThirdLookAfterHours) return kPlantPhase3Path;
  if (hours >= kSecondLookHours) return kPlantPhase2Path;
  return {};
}

double HoursSincePlanting(const DirtPlot& plot, engine::text::LocalTime now) {
  // Fractions are kept, so 90 minutes is 1.5 hours; a planting time later than now gives a
  // negative number, which counts as young.
  return std::chrono::duration<double, std::ratio<3600>>(now - plot.tiempo).count();
}

TreeLoad LoadTrees(engine::Runtime& runtime, const TreeLoaderRow& row, const json& save, const PlotKeys& keys,
                   FruitDraw draw) {
  std::vector<Plot> plots = FindPlots(runtime, keys);
  // Comes before the time is read, so after a failed read the plots already hold their records but
  // no tree or fruit has been placed.
  ReadRecords(plots, save, keys);
  const NetworkTimeReading reading = ReadNetworkTime();
  // Both are required: a time without an answered request is refused too. The log then gives the
  // failure text, or the status when that text is empty.
  if (!reading.time || !reading.answered) {
    engine::Log::Error(
        std::string(row.operation) + ": " +
        (reading.failure.empty() ? "status " + std::to_string(reading.status) : reading.failure));
    LeaveGardenForRoom1(runtime);
    return TreeLoad::kNoNetworkTime;
  }
  // Every plot is measured against the same reading, so plots planted together reach the same
  // stage together.
  for (Plot& p : plots) p.hours = HoursSincePlanting(*p.dirt, *reading.time);
  for (Plot& p : plots) ReadFruit(*p.dirt, save, keys.fruits[p.index]);
  for (Plot& p : plots) GrowTree(*p.dirt, p.hours);
  if (!row.visited)
    for (Plot& p : plots) RestoreKind(*p.dirt);
  for (Plot& p : plots) ShowFruit(*p.dirt, p.position, row, draw);
  for (Plot& p : plots) ShowYoungPlant(*p.dirt, p.hours);
  return TreeLoad::kLoaded;
}

TreeLoad LoadTrees(engine::Runtime& runtime, const TreeLoaderRow& row, const json& save,
                   const PlotKeys& keys) {
  // a = 0 is in no position's set, so a visited row, whose fruitNumbers is 0, passes through
  // without new fruit.
  FruitDraw draw{0, 1};
  if (row.fruitNumbers > 0) {
    // The upper bound is exclusive: a row with 16 fruit numbers asks for 1 to 17 and gets 1 to 16.
    draw.a = RunRandom().Int(1, row.fruitNumbers + 1);
    draw.s = RunRandom().Int(1, kFirstSlots + 1);
  }
  return LoadTrees(runtime, row, save, keys, draw);
}

}  // namespace game
