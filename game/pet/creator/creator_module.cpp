// The pet creator and the stylist: their scenes.
#include "game/core/game_module.h"
#include "game/pet/creator/pet_creator_scene.h"
#include "game/pet/creator/pet_stylist_scene.h"

namespace game {
namespace {

void RegisterScenes(engine::Runtime& runtime) {
  RegisterPetCreatorScenes(runtime);
  RegisterPetStylistScenes(runtime);
}

}  // namespace

const GameModule& CreatorModule() {
  static constexpr GameModule module{.folder = "pet/creator", .registerScenes = RegisterScenes};
  return module;
}

}  // namespace game
