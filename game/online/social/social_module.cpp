// Friends, visits and gifts: the mailbox's gifts and the gift sending of the house scenes.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gifting.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<GetGifts>("GetGifts");
  registry.Register<Gifting>("Gifting");
}

void RegisterManagers() {
  GetGifts::Register();
  Gifting::Register();
}

}  // namespace

const GameModule& SocialModule() {
  static constexpr GameModule module{.folder = "online/social",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
