// The pet creator: its scene.
#include "game/core/game_module.h"
#include "game/pet/creator/pet_creator_scene.h"

namespace game {

const GameModule& CreatorModule() {
  static constexpr GameModule module{.folder = "pet/creator", .registerScenes = RegisterPetCreatorScenes};
  return module;
}

}  // namespace game
