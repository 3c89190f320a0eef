// The garden: planting plots, seeds and trees, the tree loaders of the restores.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/garden/dirt_plot.h"
#include "game/garden/garden_items.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<DirtPlot>("DirtPlot");
  registry.Register<TreeSeed>("TreeSeed");
  registry.Register<BonsaiID>("BonsaiID");
}

}  // namespace

const GameModule& GardenModule() {
  static constexpr GameModule module{.folder = "garden", .registerComponents = RegisterComponents};
  return module;
}

}  // namespace game
