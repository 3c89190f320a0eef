// The mailbox in a house scene against a scripted server: what each reply shows as entries, what a
// reply that does not read leaves, and the new-gift marker that follows the server's status check.
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "tests/game/online/social/mailbox_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAreArray;

// What an entry holds, as one line.
std::string Describe(const GiftPrefabInstance& entry) {
  // Puts the fields into one string so that a failed comparison shows them all. The quotes make an
  // empty message or content visible, as in "wrap 7 item 32002 id a1 x5 msg 'hi' content ''".
  return "wrap " + std::to_string(entry.wrap) + " item " + entry.itemID + " id " + entry.itemRegalosDBID +
         " x" + std::to_string(entry.cantidad) + " msg '" + entry.message + "' content '" + entry.contained +
         "'";
}

class MailboxReplyTest : public MailboxTest {
 protected:
  // Reads the entries in grid order, so the expected lists check the order as well as the fields.
  std::vector<std::string> Listed() {
    std::vector<std::string> lines;
    for (const GiftPrefabInstance* entry : Entries()) lines.push_back(Describe(*entry));
    return lines;
  }
};

TEST_F(MailboxReplyTest, EachReplyShowsItsRecordsAsEntries) {
  const std::string shirt = "|type:customShirt|t:I love my pet";
  struct Case {
    const char* what;
    std::vector<ScriptedMail> mail;
    // When false, the last record goes out without its ";". Two records are then sent and just the
    // first is listed, although both messages arrive.
    bool finalSemicolon;
    std::vector<std::string> shown;
    bool emptyMailShown;
  };
  // The order of the cases matters, as they share one room. The first empty list meets a fresh
  // grid and shows the empty text; the later one follows entries that are removed but still
  // counted, so the text stays hidden.
  const Case cases[] = {
      {"an empty list", {}, true, {}, true},
      {"two records",
       {{Gift("a1", "32002", 5, "7"), "Mensaje:hi"}, {Gift("a2", "32002", 1, "3")}},
       true,
       {"wrap 7 item 32002 id a1 x5 msg 'hi' content ''", "wrap 3 item 32002 id a2 x1 msg '' content ''"},
       false},
      {"the last record without its ';' is not a record",
       {{Gift("a1", "32002", 5, "7")}, {Gift("a2", "32002", 1, "3")}},
       false,
       {"wrap 7 item 32002 id a1 x5 msg '' content ''"},
       false},
      {"an empty list after entries: the removed ones still count", {}, true, {}, false},
      {"an unknown kind makes no entry but keeps its index",
       {{Gift("a1", "32002", 1, "1")},
        {"ID:z|Tipo:7|ItemID:32002|Wrap:1|Cantidad:1", "Mensaje:lost"},
        {Gift("a3", "32002", 1, "9"), "Mensaje:third"}},
       true,
       {"wrap 1 item 32002 id a1 x1 msg '' content ''", "wrap 9 item 32002 id a3 x1 msg 'third' content ''"},
       false},
      {"wraps outside 1 to 9 show wrap 2",
       {{Gift("w0", "32002", 1, "0")}, {Gift("w10", "32002", 1, "10")}},
       true,
       {"wrap 2 item 32002 id w0 x1 msg '' content ''", "wrap 2 item 32002 id w10 x1 msg '' content ''"},
       false},
      {"an ItemID before its ID names the row by the item",
       {{"Tipo:1|ItemID:32002|ID:r1|Wrap:4|Cantidad:2|Fecha:x|Remitente:bea"}},
       true,
       {"wrap 4 item 32002 id 32002 x2 msg '' content ''"},
       false},
      {"a shirt's printed words keep their spaces, a quantity stops at 999",
       {{Gift("s1", "38332", 5000, "5"), "Mensaje:", "Contenido:" + shirt}},
       true,
       {"wrap 5 item 38332 id s1 x999 msg '' content '" + shirt + "'"},
       false},
      {"a note keeps its template's wrap and content",
       {{"ID:n1|Tipo:0|ItemID:305|Wrap:6|Cantidad:1|Fecha:x|Remitente:bea", "Mensaje:see you",
         "Contenido:|x:y"}},
       true,
       {"wrap 0 item 305 id n1 x1 msg 'see you' content ''"},
       false},
  };
  // Opened once for all cases, so each reply must also replace what the one before it left.
  OpenRoom();
  for (const Case& c : cases) {
    OpenMailbox(ReplyOf(c.mail, c.finalSemicolon));
    EXPECT_THAT(Listed(), ElementsAreArray(c.shown)) << c.what;
    EXPECT_EQ(Mailbox().emptyMail->gameObject().activeSelf(), c.emptyMailShown) << c.what;
    EXPECT_FALSE(Shown(Mailbox().panelError)) << c.what;
    EXPECT_FALSE(Shown(Mailbox().imagenBloqueoGridRegalos)) << c.what;
    // Closes the panel again before the next case taps the mail button.
    CloseMailbox();
  }
}

TEST_F(MailboxReplyTest, AReplyThatDoesNotReadLeavesTheEntriesAndShowsTheErrorPanel) {
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  // Each body breaks at another point: the decryption, the quantity, the pairing of two records
  // with a single message, and the request itself.
  const Case cases[] = {
      {"gifts that do not decrypt", "gifts:notacipher|msg:Mensaje:;|content:Contenido:;", 200},
      {"a quantity that is no number",
       ReplyOf({{"ID:q|Tipo:1|ItemID:32002|Wrap:1|Cantidad:five|Fecha:x|Remitente:bea"}}), 200},
      {"fewer messages than records",
       "gifts:" + Encrypted(Gift("a", "32002", 1, "1") + ";" + Gift("b", "32002", 1, "1") + ";") +
           "|msg:Mensaje:|content:Contenido:;Contenido:;",
       200},
      {"a refused request", "", 403},
  };
  OpenRoom();
  // One good entry is loaded first, so there is something that a bad reply could wrongly remove.
  OpenMailbox(ReplyOf({{Gift("kept", "32002", 2, "8")}}));
  CloseMailbox();
  for (const Case& c : cases) {
    OpenMailbox(c.body, c.status);
    // Entries looks at the entry's own active flag and not at its parents', so the kept one is
    // still listed while the mailbox panel is hidden.
    EXPECT_THAT(Listed(), ElementsAreArray({"wrap 8 item 32002 id kept x2 msg '' content ''"})) << c.what;
    EXPECT_TRUE(Shown(Mailbox().panelError)) << c.what;
    EXPECT_FALSE(Shown(Mailbox().panelRegalos)) << c.what;
    EXPECT_FALSE(Shown(Mailbox().imgCargando)) << c.what;
    EXPECT_FALSE(Shown(Mailbox().imagenBloqueoGridRegalos)) << c.what;
    CloseMailbox();
  }
  pets.Reset();
  // The token request comes before the mailbox request. With a token that cannot be read the
  // second is not sent, which the count of 0 confirms.
  pets.Answer("/pets/preconfg", "garbled");
  Tap("MailButton");
  ASSERT_TRUE(WaitFor([&] { return Shown(Mailbox().panelError); })) << "a token that does not decrypt";
  EXPECT_EQ(pets.Count("/pets/checaregalos"), 0);
  EXPECT_FALSE(Shown(Mailbox().imgCargando));
  CloseMailbox();
  // OpenMailbox resets the server, which also ends the garbled token. An empty body is not the
  // same as an empty list: it leaves the kept entry in place, while ReplyOf({}) below clears the
  // grid.
  OpenMailbox("");
  EXPECT_EQ(Listed().size(), 1u) << "an empty body changes no entry";
  CloseMailbox();
  OpenMailbox(ReplyOf({}));
  EXPECT_TRUE(Listed().empty()) << "after an empty list, the next reply rebuilds";
  CloseMailbox();
  OpenMailbox(ReplyOf({{Gift("new", "32002", 1, "1")}}));
  EXPECT_EQ(Listed().size(), 1u) << "a gift that came later shows at the next check";
}

TEST_F(MailboxReplyTest, AnEntryTheCatalogueLacksIsHiddenButCountsAgainstTheEmptyText) {
  OpenRoom();
  // No catalogue item has this id, so the entry is made but switched off. Entries skips it, yet
  // the text for an empty mailbox stays hidden because a gift did arrive.
  OpenMailbox(ReplyOf({{Gift("gone", "987654", 1, "1")}}));
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(Mailbox().emptyMail->gameObject().activeSelf());
}

TEST_F(MailboxReplyTest, TheMarkerFollowsTheServersStatusCheck) {
  OpenRoom();
  // Cleared before any time passes, so a marker that lights later owes it to the server's reply.
  GameManager::Current().tieneRegalosEnBandeja = false;
  pets.Answer("/pets/checkmailbox", "Tienes regalos nuevos");
  engine::GameObject* marker = Mailbox().indicadorNuevoRegalo.Get();
  ASSERT_NE(marker, nullptr);
  // The first check comes at about 30 seconds: nothing has been asked after 29, and 29 + 1.1 =
  // 30.1 is just past it, with exactly one request made.
  PassTime(29);
  Settle();
  EXPECT_EQ(pets.Count("/pets/checkmailbox"), 0);
  EXPECT_FALSE(marker->activeSelf());
  PassTime(1.1);
  EXPECT_TRUE(WaitFor([&] { return marker->activeSelf(); })) << "lit within the first check";
  EXPECT_EQ(pets.Count("/pets/checkmailbox"), 1);
  EXPECT_EQ(pets.Seen().back().values.at("username"), "ann");
  // The counts and the reply start afresh, and 120 seconds leave ample time for a further check to
  // answer "No" and turn the marker off.
  pets.Reset();
  pets.Answer("/pets/checkmailbox", "No");
  PassTime(120);
  EXPECT_TRUE(WaitFor([&] { return !marker->activeSelf(); })) << "off once nothing waits";
}

}  // namespace
}  // namespace game
