// A gift sent against the reference server as the player sends it: apples dropped from the pantry on the
// gift box, the quantity, the friend, a message and a wrap; the recipient's mailbox has them and accepting
// gives exactly what was sent. A refused or unanswered send puts every apple back and saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"
#include "game/items/inventory/inventario.h"
#include "game/items/inventory/slot_handles.h"
#include "game/online/social/friend_button.h"
#include "game/online/social/friends.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_card.h"
#include "game/online/social/gift_prefab_instance.h"
#include "game/online/social/gifting.h"
#include "server/lib/mailbox.h"
#include "tests/e2e/shop_walk.h"

namespace e2e {
namespace {

// Sends apples from ann's pantry and checks each place that must agree: the live slots, the label
// on screen, the save on the device, the save on the server and the recipient's mailbox. AnnAtHome
// stores a save with 12 apples and logs in, SendApples walks through the gift windows, and
// Answered must hold before a result is read. The first test follows a gift to its reply on a
// second device. The second makes three sends fail in different ways and expects 12 apples after
// each.
constexpr int kApple = 32002;

// Builds a friend as the save keeps it, in key:value fields parted by bars. Only the user name
// varies, and it goes in as given, so "bea;x" keeps its semicolon.
std::string FriendOf(const std::string& user) {
  return "ID:10000001|genero:F|color:7|cabeza:3|orejas:12|cejas:2|ojos:54|nariz:31|boca:12|patron:4|"
         "pestanas:21|visitado:0|colorCeja:-271426|mutualidad:1|Siguiendo:" +
         user + "|nombre:Mochi";
}

// Adds up all slots with this id, since an item may lie in several stacks; an absent item gives 0.
int Units(const game::SlotList& list, int id) {
  int units = 0;
  for (const game::NuevoSlotItem& slot : list)
    if (slot.id() == id) units += slot.quantity;
  return units;
}

// Item ids and quantities are parallel lists: ids {32002} with quantities {12} give 12. The
// checked access throws if the quantities are the shorter list.
int SavedApples(const game::SAVEDATA& save) {
  int units = 0;
  for (std::size_t i = 0; i < save.miComida.size(); ++i)
    if (save.miComida[i] == kApple) units += save.miCantidadComida.at(i);
  return units;
}

class GiftRoad : public ShopWalk {
 protected:
  GiftRoad() : ShopWalk("gift-road") {}

  // Ann in her house with 12 apples, 500 coins and friends who may or may not exist on the server.
  void AnnAtHome(const std::vector<std::string>& friends) {
    game::SAVEDATA save;
    save.Coins = 500;
    // The four food lists describe the same slots by index, so each gets exactly one entry.
    save.miComida = {kApple};
    save.miCantidadComida = {12};
    save.miContenidoComida = {""};
    save.containedFood = {""};
    for (const std::string& user : friends) save.amis.push_back(FriendOf(user));
    ASSERT_NO_FATAL_FAILURE(LogInToTheHouse("ann", save));
  }
  game::Gifting& Gifts() { return *Runtime().FindObjectOfType<game::Gifting>(); }
  game::DataInicialization& Data() { return *Runtime().FindObjectOfType<game::DataInicialization>(); }
  std::vector<server::MailRow> Pending(const std::string& name) {
    return server::Mailbox(driver_.context().db).Pending(name);
  }

  void SendApples(int units, const std::string& to, const std::string& message, int wrap) {
    SendFood(kApple, units, to, message, wrap);
  }
  // Returns whether the mailbox came to rest within 10 seconds: no request in flight and both
  // loading pictures hidden. The short run before the wait lets a request begin, so that an idle
  // start is not taken for the end.
  bool MailboxSettled(game::GetGifts& mailbox) {
    driver_.game().RunFor(0.1f);
    game::GiftCard& card = *mailbox.panelCajaRegalos->GetComponent<game::GiftCard>();
    const bool done = driver_.game().RunUntil(
        [&] {
          return game::GameServices::Http().InFlight() == 0 && !mailbox.imgCargando->activeSelf() &&
                 !card.loadingImageGO->activeSelf();
        },
        10);
    driver_.game().RunFor(0.3f);
    return done;
  }
  bool Answered() { return GiftAnswered(); }
};

TEST_F(GiftRoad, FiveApplesInWrapSevenReachBeaOnceAndHerNoteReachesAnn) {
  driver_.AddAccount("bea", "pw", "Mochi");
  ASSERT_NO_FATAL_FAILURE(AnnAtHome({"bea"}));
  const int points = Data().puntos;
  ASSERT_NO_FATAL_FAILURE(SendApples(5, "bea", "hi", 7));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), kApple), 7);
  // The label is checked apart from the slot, because the count can be right while the screen
  // still shows the old one.
  EXPECT_EQ(PantrySlotOf(kApple)
                ->transform()
                .Find("Stack Amount")
                ->gameObject()
                .GetComponent<engine::Text>()
                ->text(),
            "7");
  EXPECT_EQ(Data().puntos - points, 10) << "twice the quantity";
  EXPECT_EQ(game::DataInicialization::coins(), 400) << "wrap 7 costs 100 coins";
  EXPECT_EQ(Data().regalosEnviados, 1);
  EXPECT_EQ(SavedApples(StoredSave()), 7) << "saved on the device";
  // The server must already hold 7 apples; a copy with 12 would let a later login bring back the
  // five given away.
  const std::optional<server::StoredSave> onServer = driver_.context().saves.Find("ann");
  ASSERT_TRUE(onServer);
  EXPECT_EQ(SavedApples(
                game::ReadSaveJson(game::DecryptFromHexText(onServer->text, game::GameSettings::DataKey()))),
            7)
      << "the save that left with the gift";
  const std::vector<server::MailRow> rows = Pending("bea");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].item, std::to_string(kApple));
  EXPECT_EQ(rows[0].qty, 5);
  EXPECT_EQ(rows[0].wrap, 7);
  EXPECT_EQ(rows[0].message, "hi");
  EXPECT_EQ(rows[0].sender, "ann");

  // Bea on her own device finds them in her mailbox and accepts.
  driver_.OpenOnNewDevice();
  ASSERT_TRUE(driver_.Launch()) << "the new device fetches the packages";
  driver_.LogInAtTitle("bea", "pw");
  ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  driver_.game().RunFor(1);
  // Bea may own apples already, so only the difference is checked later.
  const int beaApples = Units(game::Inventario::nuevaListaFood(), kApple);
  driver_.Press("MailButton");
  auto& mailbox = *Runtime().FindObjectOfType<game::GetGifts>();
  ASSERT_TRUE(MailboxSettled(mailbox));
  std::vector<engine::GameObject*> entries;
  // The grid may hold other or already destroyed children, so only living gift entries are
  // counted.
  for (engine::Transform* child : mailbox.panelRegalosGRID->transform().children())
    if (child->gameObject().IsAlive() && child->gameObject().GetComponent<game::GiftPrefabInstance>())
      entries.push_back(&child->gameObject());
  ASSERT_EQ(entries.size(), 1u);
  driver_.Press(entries[0]->name(), mailbox.panelRegalosGRID.Get());
  // She answers the card with a note, which also accepts the gift it answers.
  driver_.Press("ResponderButton", mailbox.panelCajaRegalos.Get());
  ASSERT_NE(Shown("PanelMensajeResponder"), nullptr);
  EXPECT_EQ(Text("ReplyTo"), driver_.Label("label_answer_gift") + "ann");
  driver_.Type(*Shown("PanelMensajeResponder"), "InputNota", "thanks;|");
  TapShown("EnviarNotaButton");
  ASSERT_TRUE(Answered());
  ASSERT_TRUE(MailboxSettled(mailbox));
  const std::vector<server::MailRow> notes = Pending("ann");
  ASSERT_EQ(notes.size(), 1u) << "ann's mailbox lists the note";
  EXPECT_EQ(notes[0].tipo, "0");
  EXPECT_EQ(notes[0].item, "305");
  // She typed "thanks;|", and the two marks at the end do not reach the mailbox.
  EXPECT_EQ(notes[0].message, "thanks");
  EXPECT_EQ(notes[0].sender, "bea");
  // No separate accept was pressed: the reply alone added the five apples, and the wrap came along
  // as an item of its own.
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), kApple), beaApples + 5);
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), game::GiftCard::WrapItem(7)), 1);
  // The answered gift has left the mailbox, so it cannot be taken twice.
  EXPECT_TRUE(Pending("bea").empty());
}

// Every road that stores nothing gives every apple back at once, saved.
TEST_F(GiftRoad, ARefusedOrUnansweredSendPutsEveryAppleBackAndSaves) {
  // Neither name gets an account here: "ghost" is well formed but unknown, while "bea;x" carries a
  // semicolon.
  ASSERT_NO_FATAL_FAILURE(AnnAtHome({"ghost", "bea;x"}));
  ASSERT_NO_FATAL_FAILURE(SendApples(5, "ghost", "hi", 2));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), kApple), 12) << "no such player";
  EXPECT_EQ(SavedApples(StoredSave()), 12);
  EXPECT_NE(Shown("PanelErrorConexion"), nullptr);
  EXPECT_EQ(Data().regalosEnviados, 0);
  EXPECT_EQ(game::DataInicialization::coins(), 500) << "no wrap charged";
  // The panel is closed after each failure, so the one found at the end must belong to the last
  // send.
  Runtime().FindObjectOfType<game::GetGifts>()->DesactivaPanelError();

  ASSERT_NO_FATAL_FAILURE(SendApples(3, "bea;x", "", 2));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), kApple), 12) << "a forged name";
  Runtime().FindObjectOfType<game::GetGifts>()->DesactivaPanelError();

  // This send is walked step by step instead of through SendApples, so that the server can be
  // stopped after the wrap is chosen and just before the final tap.
  ASSERT_NO_FATAL_FAILURE(DropFoodOnTheGiftBox(kApple));
  TapShown("MasButton");
  ASSERT_NO_FATAL_FAILURE(TapGiftFriend("ghost"));
  TapShown("SendGiftButton");
  TapShown("EnviarRegaloButton");
  TapShown("Wrap2");
  driver_.server().Stop();
  TapShown("EnviarConEnvoltorioButton");
  ASSERT_TRUE(Answered());
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), kApple), 12) << "the server stopped";
  // The save is read as well as the slots: apples put back only in memory would be lost on a
  // restart.
  EXPECT_EQ(SavedApples(StoredSave()), 12);
  EXPECT_NE(Shown("PanelErrorConexion"), nullptr);
}

}  // namespace
}  // namespace e2e
