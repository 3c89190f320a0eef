// Friends, visits and gifts: the mailbox's gifts, the gift sending of the house scenes and the shop
// floors' pending gift.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gifting.h"
#include "game/online/social/shop_gifting.h"

namespace game {
namespace {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<GetGifts>("GetGifts");
  registry.Register<Gifting>("Gifting");
  registry.Register<ShopGifting>("ShopGifting");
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
