// Wearables: the garment kinds the clothing templates name (their slot behaviours and limb pieces) and the
// small clothing behaviours.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {

const GameModule& WearablesModule() {
  static constexpr GameModule module{.folder = "pet/wearables",
                                     .registerComponents = RegisterWearablePlacements};
  return module;
}

}  // namespace game
