// The gift sending path over HTTP: a row stored for the recipient only from the sender's own log-in with
// an unspent token, every refusal one of the two refusal words, the message made safe, and the sender's
// save stored only when it is the sender's.
#include <gtest/gtest.h>

#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

// Each test starts from the valid form that Gift builds, changes single fields with Set, posts it
// with Send and then reads the recipient's rows from the server's own mailbox through Pending. A
// test can therefore tell a refusal word from a gift that was stored all the same.
class GiftRoutesTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    for (const char* name : {"ann", "bea", "cid"})
      ASSERT_EQ(SignUp(name, "pw", std::string(name) + "@example.com"), "yaexiste:Adelante");
  }
  // A gift of 5 apples from ann to bea in wrap 7, the form in the game's order.
  Fields Gift(const std::string& token) {
    // The token travels in "hash" and is accepted together with the device named in "key";
    // changing that device alone gets the gift refused.
    return {{"tipo", "1"},
            {"itemAEnviarPost", "32002"},
            {"remitentePost", "ann"},
            {"destinatarioPost", "bea"},
            {"fechaDeEnvioPost", "12/27/2026 3:31:06 PM"},
            {"recibidoPost", "false"},
            {"fechaDeRecibidoPost", "0"},
            {"mensajePost", "hi"},
            {"hash", token},
            {"qty", "5"},
            {"lang", "English"},
            {"key", "device-1"},
            {"envoltorio", "7"},
            {"contained", ""},
            {"gsession", "abc12"},
            {"udata", ""}};
  }
  // Overwrites the value of each field with this name. A name that is not in the form changes
  // nothing and reports nothing, so a misspelt name would send the valid gift.
  static void Set(Fields& fields, const std::string& name, const std::string& value) {
    for (auto& [key, text] : fields)
      if (key == name) text = value;
  }
  // The account whose cookie is sent is chosen apart from remitentePost, so a test can make the
  // two disagree. Refusals are expected with status 200 as well; only the body differs.
  std::string Send(const Fields& fields, const std::string& as = "ann") {
    const httplib::Result reply = RawPost("/pets/sendgiftA2", fields, SessionCookieOf(as));
    EXPECT_EQ(reply->status, 200);
    return reply->body;
  }
  std::vector<MailRow> Pending(const std::string& name) { return Context().mailbox.Pending(name); }
};

TEST_F(GiftRoutesTest, AGiftFromTheSendersOwnLogInIsStoredOnceAndTheTokenNotAgain) {
  const Fields gift = Gift(Token("ann"));
  EXPECT_EQ(Send(gift), "OK");
  const std::vector<MailRow> rows = Pending("bea");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].item, "32002");
  EXPECT_EQ(rows[0].qty, 5);
  EXPECT_EQ(rows[0].wrap, 7);
  EXPECT_EQ(rows[0].message, "hi");
  EXPECT_EQ(rows[0].tipo, "1");
  // The form is the same to the last byte, so the spent token is the only thing that can have
  // changed the answer. The row count below shows that the replay added nothing.
  EXPECT_EQ(Send(gift), "Device error") << "the token replayed";
  EXPECT_EQ(Pending("bea").size(), 1u);
}

TEST_F(GiftRoutesTest, EveryRefusalIsARefusalWordAndStoresNothing) {
  struct Case {
    const char* what;
    const char* field;
    std::string value;
    const char* word;
  };
  // Several rows sit just past a limit: 1000 units, wrap 10, and 201 characters where the next
  // test shows that 200 fit. "Ann" differs from the sender only in case and is still seen as the
  // sender. Kind 0 is refused with this item but accepted with item 305 in the next test.
  const Case cases[] = {
      {"another sender than the cookie's", "remitentePost", "cid", "Device error"},
      {"no such recipient", "destinatarioPost", "nobody", "ID NOT FOUND"},
      {"the sender itself", "destinatarioPost", "Ann", "ID NOT FOUND"},
      {"a forged recipient", "destinatarioPost", "bea|x;", "ID NOT FOUND"},
      {"another kind", "tipo", "2", "Device error"},
      {"a note of another item", "tipo", "0", "Device error"},
      {"no item number", "itemAEnviarPost", "apple", "Device error"},
      {"no units", "qty", "0", "Device error"},
      {"too many units", "qty", "1000", "Device error"},
      {"a wrap past nine", "envoltorio", "10", "Device error"},
      {"a message too long", "mensajePost", std::string(201, 'a'), "Device error"},
      {"a content with a list mark", "contained", "|type:fishTank;", "Device error"},
      {"a content with the gifts key", "contained", "|gifts:x", "Device error"},
      {"another device", "key", "device-9", "Device error"},
  };
  for (const Case& c : cases) {
    // A fresh token for each row keeps the changed field as the only reason for a refusal; a
    // shared one could already be spent.
    Fields gift = Gift(Token("ann"));
    Set(gift, c.field, c.value);
    EXPECT_EQ(Send(gift), c.word) << c.what;
  }
  Fields noToken = Gift("");
  EXPECT_EQ(Send(noToken), "Device error") << "no token";
  // The form and token are ann's and valid; only the cookie is cid's.
  EXPECT_EQ(Send(Gift(Token("ann")), "cid"), "Device error") << "another account's cookie";
  // Checked once after all the refusals, so a row left behind by any of them would show here.
  EXPECT_TRUE(Pending("bea").empty());
  EXPECT_TRUE(Pending("nobody").empty());
}

TEST_F(GiftRoutesTest, ANoteAndAMessageAreStoredFreeOfTheRecordsMarks) {
  Fields note = Gift(Token("ann"));
  Set(note, "tipo", "0");
  Set(note, "itemAEnviarPost", "305");
  Set(note, "qty", "1");
  // Both the single marks '|' and ';' and the whole keys "msg:", "content:" and "gifts:" have to
  // go, which leaves "seeyousoon". The last three bytes are one UTF-8 character and must come
  // through whole, so the cleaning may not drop bytes outside ASCII.
  Set(note, "mensajePost", "see|you;msg:content:gifts:soon \xE5\xB0\x8F");
  EXPECT_EQ(Send(note), "OK");
  const std::vector<MailRow> rows = Pending("bea");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].tipo, "0");
  EXPECT_EQ(rows[0].message, "seeyousoon \xE5\xB0\x8F");
  Fields longest = Gift(Token("ann"));
  Set(longest, "mensajePost", std::string(200, 'a'));
  EXPECT_EQ(Send(longest), "OK") << "200 characters fit";
}

TEST_F(GiftRoutesTest, TheSaveThatLeavesWithTheGiftIsStoredOnlyAsTheSendersOwn) {
  Fields gift = Gift(Token("ann"));
  // The save rides along in "udata". It is stored as sent, with "gift" kept as the road it came
  // by.
  Set(gift, "udata", SaveOf("ann", "\"coins\":77"));
  EXPECT_EQ(Send(gift), "OK");
  ASSERT_TRUE(Context().saves.Find("ann"));
  EXPECT_EQ(Context().saves.Find("ann")->text, SaveOf("ann", "\"coins\":77"));
  EXPECT_EQ(Context().saves.Find("ann")->road, "gift");
  Fields other = Gift(Token("ann"));
  // The form, token and cookie are all ann's, but the save inside names cid. The gift is still
  // accepted while the save is dropped: neither ann's stored save nor cid's may change.
  Set(other, "udata", SaveOf("cid", "\"coins\":1"));
  EXPECT_EQ(Send(other), "OK") << "the gift goes; the save is not the sender's";
  EXPECT_EQ(Context().saves.Find("ann")->text, SaveOf("ann", "\"coins\":77"));
  EXPECT_FALSE(Context().saves.Find("cid")) << "another account's save is never written";
  // Both gifts arrived, so a save that is turned away does not cost the sender the gift.
  EXPECT_EQ(Pending("bea").size(), 2u);
}

}  // namespace
}  // namespace server::testing
