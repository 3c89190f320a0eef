// The pet portraits: the friend slot's reader and the pet info window's reader.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/pet/portraits/ui_friend_pet_reader.h"
#include "game/pet/portraits/ui_pet_info_pet_reader.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<UIFriendPetReader>("UIFriendPetReader");
  registry.Register<UIPetInfoPetReader>("UIPetInfoPetReader");
}

}  // namespace

const GameModule& PortraitsModule() {
  static constexpr GameModule module{.folder = "pet/portraits", .registerComponents = RegisterComponents};
  return module;
}

}  // namespace game
