// A gift bought on a shop floor against the reference server, as the player buys it: two lamps, the
// buy-as-gift button, a friend from the shop's own friend list, a message, the confirmation. The floor's
// coins pay for it and the friend's mailbox has it in wrap 5; a refused gift gives the coins back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/shop_friends.h"
#include "game/online/social/shop_gifting.h"
#include "server/lib/mailbox.h"
#include "tests/e2e/shop_walk.h"

namespace e2e {
namespace {

constexpr int kOceanLamp = 139;

std::string FriendOf(const std::string& user) {
  return "ID:10000001|genero:F|color:7|cabeza:3|orejas:12|cejas:2|ojos:54|nariz:31|boca:12|patron:4|"
         "pestanas:21|visitado:0|colorCeja:-271426|mutualidad:1|Siguiendo:" +
         user + "|nombre:Mochi";
}

class ShopGiftRoad : public ShopWalk {
 protected:
  ShopGiftRoad() : ShopWalk("shop-gift-road") {}

  // Ann with 1000 coins and 20 friends: bea, ghost (no such player) and pal1 to pal18.
  void AnnOnTheLampFloor() {
    driver_.AddAccount("bea", "pw", "Mochi");
    game::SAVEDATA save;
    save.Coins = 1000;
    save.amis = {FriendOf("bea"), FriendOf("ghost")};
    for (int i = 1; i <= 18; ++i) save.amis.push_back(FriendOf("pal" + std::to_string(i)));
    ASSERT_NO_FATAL_FAILURE(LogInToTheHouse("ann", save));
    ASSERT_NO_FATAL_FAILURE(WalkToFloor("GoToFurniture", "Furniture"));
    // The friend list is built half a second in.
    ASSERT_NO_FATAL_FAILURE(LiftToFloor("GoToFurniture3rd", "Furniture3rd", 0.6f));
  }
  game::ShopFriends& Friends() { return *Runtime().FindObjectOfType<game::ShopFriends>(); }
  game::ShopGifting& Gift() { return *Runtime().FindObjectOfType<game::ShopGifting>(); }
  std::vector<std::string> Tiles() {
    std::vector<std::string> names;
    for (engine::GameObject* tile : Friends().Casillas())
      if (auto* button = tile->GetComponent<game::FriendButton>())
        names.push_back(button->nombreUsuarioAmigo);
    return names;
  }
  void TapFriend(const std::string& user) {
    for (engine::GameObject* tile : Friends().Casillas())
      if (tile->GetComponent<game::FriendButton>()->nombreUsuarioAmigo == user) {
        // Every tile has the same name: the finger goes to this one.
        Runtime().Step();
        const engine::Vector2 at = ScreenOfElement(*tile);
        Drag({at, at});
        ASSERT_EQ(Gift().destinatario, user);
        return;
      }
    FAIL() << "no tile of " << user;
  }
  void BuyTwoLampsFor(const std::string& user) {
    TapItem(kOceanLamp);
    driver_.Tap("BotonSuma");
    driver_.Tap("ComprarComoRegaloButton");
    ASSERT_NE(Shown("PanelAmigosTienda"), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapFriend(user));
    TapShown("EnviarRegaloButton");
    driver_.Type(*Shown("PanelMensajeTienda"), "InputMensaje", "for you");
    TapShown("ConfirmarRegaloButton");
    ASSERT_TRUE(driver_.game().RunUntil(
        [&] {
          return game::GameServices::Http().InFlight() == 0 && !Gift().cajaEnviandoRegaloGO->activeSelf();
        },
        15));
    driver_.game().RunFor(1);  // the header's count-down
  }
  std::vector<server::MailRow> Pending(const std::string& name) {
    return server::Mailbox(driver_.context().db).Pending(name);
  }
};

TEST_F(ShopGiftRoad, TwoLampsBoughtForBeaReachHerMailboxInWrapFiveAndThePriceStaysPaid) {
  ASSERT_NO_FATAL_FAILURE(AnnOnTheLampFloor());
  ASSERT_NO_FATAL_FAILURE(BuyTwoLampsFor("bea"));
  EXPECT_EQ(Text("CoinsText"), "360");
  EXPECT_NE(Shown("NotificacionTienda"), nullptr);
  const std::vector<server::MailRow> rows = Pending("bea");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].item, std::to_string(kOceanLamp));
  EXPECT_EQ(rows[0].qty, 2);
  EXPECT_EQ(rows[0].wrap, 5);
  EXPECT_EQ(rows[0].message, "for you");
  EXPECT_EQ(StoredSave().Coins, 360) << "the floor committed with the payment";
  ASSERT_NO_FATAL_FAILURE(WalkHome());
  EXPECT_EQ(game::DataInicialization::coins(), 360);
  int lamps = 0;
  for (const auto& slot : game::Inventario::nuevaListaItems())
    if (slot.item && slot.item->ID == kOceanLamp) lamps += slot.quantity;
  EXPECT_EQ(lamps, 0) << "the lamps went to bea";
}

TEST_F(ShopGiftRoad, ARefusedGiftGivesTheCoinsBackAndCommitsThem) {
  ASSERT_NO_FATAL_FAILURE(AnnOnTheLampFloor());
  ASSERT_NO_FATAL_FAILURE(BuyTwoLampsFor("ghost"));
  EXPECT_EQ(Text("CoinsText"), "1,000");
  EXPECT_NE(Shown("PanelErrorTienda"), nullptr);
  EXPECT_EQ(StoredSave().Coins, 1000);
  EXPECT_TRUE(Pending("ghost").empty());
}

// 15 tiles a page without the room panel's fixed tile; a search turns to its second page.
TEST_F(ShopGiftRoad, TheShopFriendPanelShowsFifteenAPageAndASearchEndsOnItsSecondPage) {
  ASSERT_NO_FATAL_FAILURE(AnnOnTheLampFloor());
  TapItem(kOceanLamp);
  driver_.Tap("ComprarComoRegaloButton");
  EXPECT_EQ(Tiles().size(), 15u);
  EXPECT_EQ(Tiles().front(), "bea");
  TapShown("MovDer");
  EXPECT_EQ(Tiles().size(), 5u);
  EXPECT_EQ(Tiles().front(), "pal14");
  driver_.Type(*Shown("PanelAmigosTienda"), "BuscarAmigo", "PAL");
  EXPECT_EQ(Tiles(), (std::vector<std::string>{"pal16", "pal17", "pal18"}));
  TapShown("MovIzq");
  EXPECT_EQ(Tiles().size(), 15u);
  EXPECT_EQ(Tiles().front(), "pal1");
  driver_.Tap("Close", Shown("PanelAmigosTienda"));
  EXPECT_TRUE(Tiles().empty());
  EXPECT_FALSE(game::GameManager::Current().giftingActivado);
}

}  // namespace
}  // namespace e2e
