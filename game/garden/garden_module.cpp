// The garden: planting plots, seeds and trees, the tree loaders of the restores, the harvest and removal,
// the plot panels, the clock and the clouds.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/garden_harvest.h"
#include "game/garden/garden_items.h"
#include "game/garden/garden_sky.h"
#include "game/garden/plot_pagers.h"
#include "game/garden/slot_plot_info.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<DirtPlot>("DirtPlot");
  registry.Register<TreeSeed>("TreeSeed");
  registry.Register<BonsaiID>("BonsaiID");
  registry.Register<GardenHarvest>("GardenHarvest");
  registry.Register<TreeInfo>("TreeInfo");
  registry.Register<SlotPlotInfo>("SlotPlotInfo");
  registry.Register<PlantajeNormal>("PlantajeNormal");
  registry.Register<PlantajeG6>("PlantajeG6");
  registry.Register<TIEMPO>("TIEMPO");
  registry.Register<Nube>("Nube");
}

}  // namespace

const GameModule& GardenModule() {
  static constexpr GameModule module{.folder = "garden", .registerComponents = RegisterComponents};
  return module;
}

}  // namespace game
