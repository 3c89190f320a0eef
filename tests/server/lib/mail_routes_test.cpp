// The mailbox paths over HTTP: the reply's layout and key order, the empty mailbox, and rows that only
// their recipient's own log-in reads, checks and decides, once.
#include <gtest/gtest.h>

#include <sstream>

#include "server/lib/admin_command.h"
#include "server/lib/mail_routes.h"
#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

// Puts rows into mailboxes with the operator's mail command, then reads, checks and decides them
// over HTTP on the same database. Mail returns the id the command printed, and the tests pass that
// id on to the check, accept and decline paths. Mailbox fetches a reply and Read splits it into
// the decrypted gifts and the plain rest. SetUp has to sign up ann, bea and cid first, since the
// rows and the log-ins name them.
class MailRoutesTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    for (const char* name : {"ann", "bea", "cid"})
      ASSERT_EQ(SignUp(name, "pw", std::string(name) + "@example.com"), "yaexiste:Adelante");
  }
  // A row through the operator's command; returns its id.
  std::string Mail(std::vector<std::string> command, int code = 0) {
    std::vector<std::string> args = {"--data", (data_.Path() / "db").string(), "mail"};
    args.insert(args.end(), command.begin(), command.end());
    std::ostringstream out, err;
    EXPECT_EQ(RunAdminCommand(args, out, err), code) << err.str();
    std::istringstream words(out.str());
    std::string word, id;
    // The id is the second word of the output; a refused command that prints nothing leaves it
    // empty, which the refusal checks rely on.
    words >> word >> id;
    return id;
  }
  // The token and the cookie come from the asker while the form carries the other name, so a test
  // can let one account ask for another's mailbox.
  httplib::Result Mailbox(const std::string& asker, const std::string& named) {
    return RawPost("/pets/checaregalos", {{"usernamePost", named}, {"hash", Token(asker)}},
                   SessionCookieOf(asker));
  }
  // The gifts value decrypted, the rest of the body as sent.
  std::pair<std::string, std::string> Read(const std::string& body) {
    const std::size_t bar = body.find('|');
    // The key gifts: takes six characters, so the cipher text runs from offset 6 to the first bar.
    // The bar stays with the second part.
    EXPECT_EQ(body.rfind("gifts:", 0), 0u) << body;
    return {Decrypt(body.substr(6, bar - 6)), body.substr(bar)};
  }
  Fields Report(const std::string& id, const std::string& name, const std::string& item) {
    return {{"id", id}, {"usernameToCheck", name}, {"itemID", item}, {"fechaRecibido", "now"}};
  }
};

TEST_F(MailRoutesTest, TheMailboxListsPendingRowsOldestFirstInTheReadersKeyOrder) {
  // The arguments run sender, recipient, item, count, wrap, content, message: 5 comes back as
  // Cantidad and 7 as Wrap.
  const std::string first = Mail({"ann", "bea", "32002", "5", "7", "", "hi|there;msg:x"});
  const std::string second = Mail({"tobble", "bea", "305", "1", "0", "", ""});
  // One fault each: wrap 12, count 0, an unknown recipient, a semicolon in the content. Each must
  // exit with 1 and give no id, and the row count further down shows that none was stored.
  for (const std::vector<std::string>& refused : {std::vector<std::string>{"cid", "bea", "1400", "2", "12"},
                                                  {"cid", "bea", "1400", "0", "3"},
                                                  {"cid", "nobody", "1400", "1", "3"},
                                                  {"cid", "bea", "1400", "1", "3", "a;b"}})
    EXPECT_TRUE(Mail(refused, 1).empty()) << refused[3] << " " << refused[4];
  // Same item and count as the first refused row, but with wrap 3 it is taken. Content may hold
  // bars, though not semicolons.
  const std::string third = Mail({"cid", "bea", "1400", "2", "3", "|type:customShirt|t:I love you"});
  for (const std::string& id : {first, second, third}) {
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << id;
  }
  const httplib::Result reply = Mailbox("bea", "Bea");
  ASSERT_EQ(reply->status, 200);
  const auto [records, rest] = Read(reply->body);
  std::istringstream pieces(records);
  std::vector<std::string> rows;
  // getline gives no empty row after a closing semicolon, so the check on the last character is
  // what proves that the final row is closed too.
  for (std::string row; std::getline(pieces, row, ';');) rows.push_back(row);
  ASSERT_EQ(rows.size(), 3u) << records;
  EXPECT_EQ(records.back(), ';');
  // The comparison stops at Fecha because its value is a time; the sender after it is checked from
  // the end of the row.
  EXPECT_EQ(rows[0].rfind("ID:" + first + "|Tipo:1|ItemID:32002|Wrap:7|Cantidad:5|Fecha:", 0), 0u) << rows[0];
  EXPECT_TRUE(rows[0].ends_with("|Remitente:ann"));
  EXPECT_EQ(rows[1].rfind("ID:" + second + "|Tipo:0|ItemID:305|Wrap:0|Cantidad:1|", 0), 0u) << rows[1];
  EXPECT_TRUE(rows[1].ends_with("|Remitente:Tobble")) << "the mascot by its display name";
  // Both lists follow the order of the rows and keep an empty entry where a row has no text, so
  // entries match rows by position. The message hi|there;msg:x loses its bar, its semicolon and
  // the key text msg:, which leaves hitherex.
  EXPECT_EQ(rest,
            "|msg:Mensaje:hitherex;Mensaje:;Mensaje:;"
            "|content:Contenido:;Contenido:;Contenido:|type:customShirt|t:I love you;");
}

TEST_F(MailRoutesTest, AnEmptyMailboxCarriesAWholeCipherText) {
  const httplib::Result reply = Mailbox("ann", "ann");
  ASSERT_EQ(reply->status, 200);
  const auto [records, rest] = Read(reply->body);
  EXPECT_EQ(records, "");
  // Six characters for the key and 24 for the cipher text, the length of 16 bytes in Base64.
  EXPECT_EQ(reply->body.find('|'), 6u + 24u) << "one padding block";
  EXPECT_EQ(rest, "|msg:|content:");
}

TEST_F(MailRoutesTest, OnlyTheRecipientsOwnLogInWithAFreshTokenReadsTheMailbox) {
  Mail({"ann", "bea", "32002", "5", "7"});
  EXPECT_EQ(Mailbox("cid", "bea")->status, 403) << "another account's token and cookie";
  EXPECT_EQ(
      RawPost("/pets/checaregalos", {{"usernamePost", "bea"}, {"hash", Token("bea")}}, SessionCookieOf("cid"))
          ->status,
      403)
      << "the recipient's token with another account's cookie";
  const std::string token = Token("bea");
  // The same fields go out twice, so the second refusal can only come from the token having been
  // used.
  const Fields fields = {{"usernamePost", "bea"}, {"hash", token}};
  EXPECT_EQ(RawPost("/pets/checaregalos", fields, SessionCookieOf("bea"))->status, 200);
  EXPECT_EQ(RawPost("/pets/checaregalos", fields, SessionCookieOf("bea"))->status, 403) << "a used token";
}

TEST_F(MailRoutesTest, ARowIsCheckedAndDecidedOnlyByItsRecipientOnceWhilePending) {
  // Two rows, so that one can be accepted and the other declined.
  const std::string apples = Mail({"ann", "bea", "32002", "5", "7"});
  const std::string note = Mail({"ann", "bea", "305", "1", "0"});
  const Fields check = {{"id", apples}, {"usernameToCheck", "bea"}, {"itemID", "32002"}, {"contained", ""}};
  EXPECT_EQ(Decrypt(PostAs("bea", "/pets/giftchecker", check)), "door:32002");
  EXPECT_EQ(PostAs("cid", "/pets/giftchecker", check), "Error") << "another account's cookie";
  EXPECT_EQ(PostAs("bea", "/pets/giftchecker",
                   {{"id", apples}, {"usernameToCheck", "bea"}, {"itemID", "305"}, {"contained", ""}}),
            "Error")
      << "another item";
  // This refusal and the next must leave the row pending, or the accept after them would fail.
  EXPECT_EQ(
      RawPost("/pets/updategiftreceived2", Report(apples, "bea", "32002"), SessionCookieOf("cid"))->status,
      403);
  EXPECT_EQ(RawPost("/pets/updategiftreceived2", Report(apples, "bea", "32002"))->status, 403) << "no cookie";
  EXPECT_EQ(PostAs("bea", "/pets/updategiftreceived2", Report(apples, "bea", "32002")), "OK");
  EXPECT_EQ(
      RawPost("/pets/updategiftreceived2", Report(apples, "bea", "32002"), SessionCookieOf("bea"))->status,
      403)
      << "accepted twice";
  EXPECT_EQ(
      RawPost("/pets/updategiftdeclined", Report(apples, "bea", "32002"), SessionCookieOf("bea"))->status,
      403)
      << "declined after the accept";
  EXPECT_EQ(PostAs("bea", "/pets/giftchecker", check), "Error") << "no longer pending";
  EXPECT_EQ(PostAs("bea", "/pets/updategiftdeclined", Report(note, "bea", "305")), "OK");
  // One row is accepted and the other declined by now, so neither is listed and the mailbox check
  // answers No.
  const auto [records, rest] = Read(Mailbox("bea", "bea")->body);
  EXPECT_EQ(records, "");
  EXPECT_EQ(PostAs("bea", "/pets/checkmailbox", {{"username", "bea"}}), "No");
}

}  // namespace
}  // namespace server::testing
