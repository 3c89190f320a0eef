// The mailbox against the reference server over real HTTP: a gift the operator's command stores lights
// the marker, shows in the mailbox, and once accepted is in the inventories after a restart; another
// player's device reads and answers none of it; a declined gift adds nothing.
#include <gtest/gtest.h>
#include <httplib.h>

#include <sstream>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/md5_sum.h"
#include "game/items/inventory/inventario.h"
#include "game/online/social/get_gifts.h"
#include "game/online/social/gift_card.h"
#include "game/online/social/gift_prefab_instance.h"
#include "server/lib/admin_command.h"
#include "server/lib/mailbox.h"
#include "tests/e2e/title_driver.h"

namespace e2e {
namespace {

// Adds up quantity over each slot holding the id, so an item split over several slots counts in
// full and an absent one gives 0.
int Units(const game::SlotList& list, int id) {
  int units = 0;
  for (const game::NuevoSlotItem& slot : list)
    if (slot.id() == id) units += slot.quantity;
  return units;
}

// Fixture for one gift's path: Mail puts it in the server's store, LogIn brings bea into Room1,
// OpenMailbox and Answer work the mailbox as a player would, and Pending looks at the server's
// side again. Game and server share one process, so a test can compare both ends directly.
class MailboxRoad : public ::testing::Test {
 protected:
  // The third argument gives each account a stored save with a pet of that name. LogIn depends on
  // it: an account without a save ends in the pet creator, not in Room1.
  void SetUp() override {
    ASSERT_TRUE(driver_.Launch());
    driver_.AddAccount("bea", "pw", "Mochi");
    driver_.AddAccount("cid", "pw", "Cub");
  }
  // The operator's command, as run beside the live server.
  void Mail(const std::vector<std::string>& command) {
    // The command runs in this process on the running server's own data folder, so the gift
    // reaches the store the server answers from.
    std::vector<std::string> args = {"--data", driver_.serverDataDir().string(), "mail"};
    args.insert(args.end(), command.begin(), command.end());
    std::ostringstream out, err;
    ASSERT_EQ(server::RunAdminCommand(args, out, err), 0) << err.str();
  }
  void LogIn() {
    driver_.Press("ContinueButton");
    driver_.Type(*driver_.title().LoginPanel, "UsernameField", "bea");
    driver_.Type(*driver_.title().LoginPanel, "PasswordField", "pw");
    driver_.Press("LoginButton", driver_.title().LoginPanel.Get());
    ASSERT_TRUE(driver_.WaitForScene("Room1", 30));
  }
  // Looked up anew at each call, because a relaunch builds the room again and an old reference
  // would not survive it. A scene with a GetGifts must be loaded, since the result is dereferenced
  // unchecked.
  game::GetGifts& Mailbox() { return *driver_.game().runtime().FindObjectOfType<game::GetGifts>(); }
  std::vector<game::GiftPrefabInstance*> Entries() {
    std::vector<game::GiftPrefabInstance*> shown;
    // Children that are destroyed, switched off or without a GiftPrefabInstance are passed over,
    // so the size of the result is the number of gifts on show.
    for (engine::Transform* child : Mailbox().panelRegalosGRID->transform().children())
      if (child->gameObject().IsAlive() && child->gameObject().activeSelf())
        if (auto* entry = child->gameObject().GetComponent<game::GiftPrefabInstance>())
          shown.push_back(entry);
    return shown;
  }
  // The mail button, then the server's list read.
  std::vector<game::GiftPrefabInstance*> OpenMailbox() {
    driver_.Press("MailButton");
    EXPECT_TRUE(Settled());
    return Entries();
  }
  void Answer(game::GiftPrefabInstance& entry, std::string_view button) {
    // The entry is pressed by its object's name, searched only inside the grid, and the press
    // opens the card. Declining takes one press more than accepting, in the card's confirmation
    // panel.
    driver_.Press(entry.gameObject().name(), Mailbox().panelRegalosGRID.Get());
    game::GiftCard& card = *Mailbox().panelCajaRegalos->GetComponent<game::GiftCard>();
    driver_.Press(button, &card.gameObject());
    if (button == "EliminarButton")
      driver_.Press("ConfirmarButton", card.panelConfirmacionDeclinarRegalo.Get());
    ASSERT_TRUE(Settled());
  }
  // Closes the reward panel before the mailbox; a panel that is absent or already hidden is
  // skipped, so this works after any answer.
  void CloseAll() {
    for (const char* panel : {"RewardPanel", "PanelRegalos"})
      if (engine::GameObject* open = driver_.game().runtime().Find(std::string("Canvas/") + panel);
          open && open->activeSelf())
        driver_.Press(panel == std::string("RewardPanel") ? "CloseRewards" : "Close", open);
  }
  // Until no request waits and the mailbox's and card's loading marks are down.
  bool Settled() {
    // The press needs a moment to start its request. Without this, nothing might be in flight yet
    // and the wait below would end at once, before the answer.
    driver_.game().RunFor(0.1f);
    game::GiftCard& card = *Mailbox().panelCajaRegalos->GetComponent<game::GiftCard>();
    // Waits at most 10 seconds and gives false when that runs out. The card's loading mark is
    // optional, so a missing one counts as down.
    const bool done = driver_.game().RunUntil(
        [&] {
          return game::GameServices::Http().InFlight() == 0 && !Mailbox().imgCargando->activeSelf() &&
                 !(card.loadingImageGO && card.loadingImageGO->activeSelf());
        },
        10);
    driver_.game().RunFor(0.2f);
    return done;
  }
  game::DataInicialization& Data() {
    return *driver_.game().runtime().FindObjectOfType<game::DataInicialization>();
  }
  // Reads the server's database directly, so the result doesn't depend on what the game shows. The
  // server:: prefix is needed because the fixture's own Mailbox() hides that name.
  std::vector<server::MailRow> Pending(const std::string& name) {
    return server::Mailbox(driver_.context().db).Pending(name);
  }

  TitleDriver driver_{"mailbox"};
};

TEST_F(MailboxRoad, AnAcceptedGiftLandsOnceAndStaysAfterARestart) {
  Mail({"tobble", "bea", "32002", "5", "7"});
  LogIn();
  engine::GameObject* marker = Mailbox().indicadorNuevoRegalo.Get();
  ASSERT_NE(marker, nullptr);
  // Jumps past the half minute before the mailbox's first check; the wait after it leaves up to 10
  // more seconds for the reply to light the marker.
  driver_.game().PassTime(30.5f);
  ASSERT_TRUE(driver_.game().RunUntil([&] { return marker->activeSelf(); }, 10))
      << "lit within the first check";
  // Taken before the answer, since the save may already hold some of this food; only the
  // difference of 5 is the gift's.
  const int apples = Units(game::Inventario::nuevaListaFood(), 32002);
  const std::vector<game::GiftPrefabInstance*> entries = OpenMailbox();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->sender, "Tobble");
  EXPECT_EQ(entries[0]->wrap, 7);
  Answer(*entries[0], "AceptarButton");
  // The gift's five units go to the food list, while the item list must hold exactly one 39107
  // beside them.
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), 32002), apples + 5);
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), 39107), 1);
  EXPECT_EQ(Data().regalosRecibidos, 1);
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(Pending("bea").empty()) << "accepted on the server";
  CloseAll();

  // From here the counts come from what was saved, not from memory. A gift granted again on the
  // restart would show as apples + 10 and a second 39107.
  ASSERT_TRUE(driver_.Relaunch("Room1"));
  driver_.game().RunFor(1);
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), 32002), apples + 5);
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), 39107), 1);
  EXPECT_EQ(Data().regalosRecibidos, 1);
  EXPECT_TRUE(OpenMailbox().empty());
  EXPECT_TRUE(Mailbox().emptyMail->gameObject().activeSelf());
}

TEST_F(MailboxRoad, AnotherPlayersDeviceReadsAndAnswersNothingOfTheMailbox) {
  Mail({"tobble", "bea", "32002", "5", "7"});
  // A real gift id, read from the store, so the refusals below can't be put down to an unknown
  // row.
  const std::string row = Pending("bea").at(0).id;
  httplib::Client other(driver_.server().url());
  const httplib::Result login = other.Post(
      "/pets/loginv2",
      httplib::Params{{"usernamePost", "cid"}, {"passwordPost", game::Md5Sum("pw")}, {"uid", "c-phone"}});
  ASSERT_TRUE(login);
  // Keeps only the name=value part: "a=1; Path=/" becomes "a=1". A header without a semicolon is
  // kept whole.
  const std::string cookie =
      login->get_header_value("Set-Cookie").substr(0, login->get_header_value("Set-Cookie").find(';'));
  ASSERT_FALSE(cookie.empty());
  const httplib::Headers asCid = {{"Cookie", cookie}};
  EXPECT_EQ(other.Post("/pets/preconfg", asCid, httplib::Params{{"username", "bea"}})->body, "error");
  // cid's own hash is valid, so the 403 that follows shows that it doesn't open bea's list.
  const httplib::Result own = other.Post("/pets/preconfg", asCid, httplib::Params{{"username", "cid"}});
  EXPECT_EQ(
      other.Post("/pets/checaregalos", asCid, httplib::Params{{"usernamePost", "bea"}, {"hash", own->body}})
          ->status,
      403);
  // This route refuses in the body, "Error", while the next one refuses by status 403, hence the
  // different checks.
  EXPECT_EQ(other
                .Post("/pets/giftchecker", asCid,
                      httplib::Params{
                          {"id", row}, {"usernameToCheck", "bea"}, {"itemID", "32002"}, {"contained", ""}})
                ->body,
            "Error");
  EXPECT_EQ(
      other
          .Post("/pets/updategiftreceived2", asCid,
                httplib::Params{
                    {"id", row}, {"usernameToCheck", "bea"}, {"itemID", "32002"}, {"fechaRecibido", "x"}})
          ->status,
      403);
  EXPECT_EQ(Pending("bea").size(), 1u) << "still waiting for bea";
}

TEST_F(MailboxRoad, ADeclinedGiftLeavesTheMailboxAndAddsNothing) {
  Mail({"cid", "bea", "32002", "3", "2", "", "for you"});
  LogIn();
  const int apples = Units(game::Inventario::nuevaListaFood(), 32002);
  const std::vector<game::GiftPrefabInstance*> entries = OpenMailbox();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->message, "for you");
  Answer(*entries[0], "EliminarButton");
  EXPECT_TRUE(Entries().empty());
  // Declining must clear the gift on the server too, or it would be listed again at the next
  // opening.
  EXPECT_TRUE(Pending("bea").empty());
  EXPECT_EQ(Units(game::Inventario::nuevaListaFood(), 32002), apples);
  EXPECT_EQ(Units(game::Inventario::nuevaListaItems(), 39112), 0);
  // The counter follows accepted gifts only: 1 after the accepted gift in the first test, still 0
  // here.
  EXPECT_EQ(Data().regalosRecibidos, 0);
}

}  // namespace
}  // namespace e2e
