// Wearables: the garment kinds the clothing templates name (their slot behaviours and limb pieces), the
// small clothing behaviours, and the dressing links back to their stand-ins for a new run.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/pet/wearables/dressing_links.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {

const GameModule& WearablesModule() {
  static constexpr GameModule module{.folder = "pet/wearables",
                                     .registerComponents = RegisterWearablePlacements,
                                     .resetRun = [] { DressingLinks::Reset(); }};
  return module;
}

}  // namespace game
