// The treasure map and its five dig areas.
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "game/core/game_module.h"
#include "game/minigames/digging/dig_parts.h"
#include "game/minigames/digging/dig_scenes.h"
#include "game/minigames/digging/digging.h"
#include "game/minigames/digging/shovel_areas.h"
#include "game/minigames/digging/treasure_map.h"

namespace game {
namespace {

// One `AncientEgypt` entry covers the desert, ocean and cloud areas, since that component picks
// its area by flag, while `Volcano` needs its own entry although it derives from `Digging`. The
// hint behaviour belongs to a state machine, so it goes into the global state registry instead of
// the one passed in.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<TreasureMapController>("TreasureMapController");
  registry.Register<TreasureMapTimeController>("TreasureMapTimeController");
  registry.Register<Digging>("Digging");
  registry.Register<Volcano>("Volcano");
  registry.Register<AncientEgypt>("AncientEgypt");
  registry.Register<DiggingPlot>("DiggingPlot");
  registry.Register<DiggingPrizeSlot>("DiggingPrizeSlot");
  registry.Register<TierraExcavacion>("TierraExcavacion");
  engine::StateBehaviourRegistry::Global().Register<DiggingHintBehaviour>("DiggingHintBehaviour");
}

}  // namespace

const GameModule& DiggingModule() {
  // Static storage keeps the returned reference valid after the call. The two function pointers
  // are only stored here, so asking for the module registers nothing by itself.
  static constexpr GameModule module{.folder = "minigames/digging",
                                     .registerComponents = RegisterComponents,
                                     .registerScenes = RegisterDigScenes};
  return module;
}

}  // namespace game
