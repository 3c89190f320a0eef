// Friends, visits and gifts: the friend panel and its tiles, the mailbox's gifts, the gift sending of the
// house scenes and the shop floors' pending gift.
#include "engine/core/object_template.h"
#include "game/core/game_module.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_card.h"
#include "game/online/social/gift_prefab_instance.h"
#include "game/online/social/gifting.h"
#include "game/online/social/shop_friends.h"
#include "game/online/social/shop_gifting.h"
#include "game/online/social/staff_badge.h"
#include "game/online/social/visiting.h"

namespace game {
namespace {

// The text is the name a component is registered under and is independent of the C++ type, so
// renaming a class does not change it. Whatever looks a component up by name depends on this text
// staying the same.
void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Register<GetGifts>("GetGifts");
  registry.Register<GiftPrefabInstance>("GiftPrefabInstance");
  registry.Register<GiftCard>("GiftCard");
  registry.Register<PanelDeclinarRegalo>("PanelDeclinarRegalo");
  registry.Register<Gifting>("Gifting");
  registry.Register<ShopGifting>("ShopGifting");
  registry.Register<ShopFriends>("ShopFriends");
  registry.Register<SwitchSellingToGifting>("SwitchSellingToGifting");
  registry.Register<Friends>("Friends");
  registry.Register<FriendButton>("FriendButton");
  registry.Register<FriendChecker>("FriendChecker");
  registry.Register<VisitingArtistsChecker>("VisitingArtistsChecker");
  registry.Register<FamousPet>("FamousPet");
  registry.Register<LeaderBoardRanking>("LeaderBoardRanking");
  registry.Register<Visiting>("Visiting");
}

// Four types have a registration step of their own besides their entry above. ShopGifting and
// ShopFriends have none here: BuildShopGiftPanels finds the first on the managers object and adds
// the second to it.
void RegisterManagers() {
  GetGifts::Register();
  Gifting::Register();
  Friends::Register();
  Visiting::Register();
}

}  // namespace

// The static object lives as long as the program, so the returned reference stays valid, and being
// constexpr it does not depend on the order in which other globals are initialised.
const GameModule& SocialModule() {
  static constexpr GameModule module{.folder = "online/social",
                                     .registerComponents = RegisterComponents,
                                     .registerManagers = RegisterManagers};
  return module;
}

}  // namespace game
