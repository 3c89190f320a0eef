// The pet look loaders: the stylist scene's own loader and the called friend's.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/pet/loaders/called_friend.h"
#include "game/pet/loaders/leer_mascota_stylist.h"
#include "game/pet/loaders/visited_pet_outfit.h"

namespace game {
namespace {

// Ties each component class of the pet loaders to the text name it is registered under. The
// function does nothing until it is called through the pointer in LoadersModule's record, so a new
// component here needs its own Register line.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<LeerMascotaStylist>("LeerMascotaStylist");
  registry.Register<LeerFriend>("LeerFriend");
  registry.Register<OutfitType>("OutfitType");
  registry.Register<ClickToCallFriend>("ClickToCallFriend");
  registry.Register<CallFriend>("CallFriend");
  registry.Register<VisitedPetLoader>("VisitedPetLoader");
}

}  // namespace

// The record is static, so the returned reference stays valid after the call.
const GameModule& LoadersModule() {
  static constexpr GameModule module{.folder = "pet/loaders", .registerComponents = RegisterComponents};
  return module;
}

}  // namespace game
