// The tree loaders of a garden restore: each plot takes its stored record, the hours since planting are
// measured against one network-time read, and every planted plot shows its young plant in the look of
// its age or its grown tree with the stored fruit; an own garden also lets new fruit come at random,
// shown from the next restore. The four loaders of the Part differ only by a row of one table.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/text/date_time_text.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace game {

class DirtPlot;

// The young plant's later looks; before six hours it keeps the scene's own picture.
inline constexpr std::string_view kPlantPhase2Path = "HUD/PlantPhase2";
inline constexpr std::string_view kPlantPhase3Path = "HUD/PlantPhase3";
inline constexpr double kGrownAfterHours = 12;

struct TreeLoaderRow {
  std::string_view operation;
  int plots = 5;         // per call
  bool visited = false;  // reads the visited save, draws no fruit, restores no plant kind
  int fruitNumbers = 0;  // the fruit number a is uniform from 1 to this; 0 without a draw
};
// CargaArbolesJardin, CargaArbolesJardinDiez, CargaArbolesJardinVisitado, CargaArbolesJardinVisitadoDiez.
const std::array<TreeLoaderRow, 4>& TreeLoaders();
const TreeLoaderRow& TreeLoaderFor(bool visited, int plots);

// The argument groups of a call, each in plot order: the plot tags, then the four key names per plot.
struct PlotKeys {
  std::vector<std::string> tags, treeIds, statuses, times, fruits;
};
// The groups of plots first .. first + count - 1.
PlotKeys KeysOfPlots(int first, int count);

// The two draws of an own loader, shared by all its plots: a picks the positions that get fruit, s the
// first slot (1 to 4) that does. a = 0 gives none.
struct FruitDraw {
  int a = 0;
  int s = 1;
};
// The positions (1 = the first plot of the call) whose grown tree gets fruit for a.
bool GetsFruit(int position, int a);

enum class TreeLoad { kLoaded, kNoNetworkTime };

// One loader call on the scene: the plots found by their tags (a plot the scene lacks is left out),
// the records read from `save`, the network time read once. A failed read leaves for "Room1" with the
// error carried there and gives kNoNetworkTime; the caller's restore stops then.
TreeLoad LoadTrees(engine::Runtime& runtime, const TreeLoaderRow& row, const nlohmann::json& save,
                   const PlotKeys& keys, FruitDraw draw);
// The same with the row's own draws from the run's random source.
TreeLoad LoadTrees(engine::Runtime& runtime, const TreeLoaderRow& row, const nlohmann::json& save,
                   const PlotKeys& keys);

// What a plot of `hours` shows while it is young: none for the scene's own picture, else the path.
std::string_view YoungPlantLook(double hours);

// The hours from planting to `now`, as a restore measures them.
double HoursSincePlanting(const DirtPlot& plot, engine::text::LocalTime now);

}  // namespace game
