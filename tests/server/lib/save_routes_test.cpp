// The token handshakes, both save uploads and the log-out, with every refusal leaving the stored save alone.
#include <gmock/gmock.h>

#include "engine/crypto/hex_text.h"
#include "server/lib/save_check.h"
#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

using ::testing::MatchesRegex;

// Drives the token handshakes, the two upload routes and the log-out over HTTP, then reads the
// server's own data through Context() to see what changed. SetUp() leaves pia with one stored save
// and quinn with none, so a refusal is proved by comparing StoredText() with a known text.
// Upload() fetches a fresh token by itself; tests that need a particular token build the form with
// UploadFields() and send it with PostAs(). Tokens are asked for with the account's session
// cookie, so once a test has ended a session it must log in again before uploading.
class SaveRoutesTest : public ServerFixture {
 protected:
  void SetUp() override {
    // The base class starts the server, so this must come before the sign-ups. A failed ASSERT
    // here makes GoogleTest skip the test body.
    ServerFixture::SetUp();
    ASSERT_EQ(SignUp("pia", "pw", "pia@example.com"), "yaexiste:Adelante");
    ASSERT_EQ(SignUp("quinn", "pw", "quinn@example.com"), "yaexiste:Adelante");
    ASSERT_EQ(Upload("/pets/SPD3Actual", "pia", stored_), "OK");
  }

  // Gives the empty text when pia has no save, so a lost save fails the comparison instead of
  // dereferencing an empty result.
  std::string StoredText() {
    const auto save = Context().saves.Find("pia");
    return save ? save->text : "";
  }

  // The order of the fields matters: MalformedVersionsAreRefused overwrites positions 2 and 3. The
  // token is whatever the caller passes, good or bad.
  Fields UploadFields(const std::string& name, const std::string& data, const std::string& token) {
    return {{"fname", name}, {"data", data}, {"gmv", "102.0"}, {"bundleVersion", "18"}, {"key", token}};
  }

  // Built before SetUp() runs, which works because SaveOf() only encrypts and needs no server.
  const std::string stored_ = SaveOf("pia", "\"coins\":1");
};

TEST_F(SaveRoutesTest, HandshakeGivesAFreshEncryptedTokenToKnownAccounts) {
  const std::string first = Token("pia");
  // The second token comes from the other handshake path with the name in capitals, so both paths
  // and the case-blind lookup are covered.
  const std::string second = Decrypt(PostAs("pia", "/pets/preconfsgu", {{"username", "PIA"}}));
  EXPECT_THAT(first, MatchesRegex("[A-Za-z0-9]{32}"));
  EXPECT_THAT(second, MatchesRegex("[A-Za-z0-9]{32}"));
  EXPECT_NE(first, second);
}

TEST_F(SaveRoutesTest, HandshakeRefusesUnknownAndBannedAccounts) {
  Context().accounts.SetBanned("quinn", true);
  for (const char* path : {"/pets/preconfg", "/pets/preconfsgu"}) {
    EXPECT_EQ(Post(path, {{"username", "nobody"}}), "error");
    EXPECT_EQ(Post(path, {{"username", "quinn"}}), "error");
    EXPECT_EQ(Post(path, {}), "error");
  }
}

TEST_F(SaveRoutesTest, BothUploadPathsStoreAndAnswerOk) {
  const std::string password = "pw";
  const std::string newer = SaveOf("pia", "\"coins\":2");
  EXPECT_EQ(Upload("/pets/SavePlayerDataActual", "pia", newer, &password), "OK");
  EXPECT_EQ(StoredText(), newer);
  const std::string newest = SaveOf("pia", "\"coins\":3");
  // Token() still sends the sign-up cookie here, so the password upload to SavePlayerDataActual
  // must have left the session usable. The same upload to SPD3Actual ends it, as the last test
  // shows.
  EXPECT_EQ(Upload("/pets/SPD3Actual", "Pia", newest), "OK");
  EXPECT_EQ(StoredText(), newest);
  EXPECT_EQ(Context().saves.Find("pia")->gameVersion, "102.0");
  EXPECT_EQ(Context().saves.Find("pia")->bundleVersion, "18");
}

TEST_F(SaveRoutesTest, TokenFaultsRefuseWithTheUploadWordAndStoreNothing) {
  const std::string fresh = SaveOf("pia", "\"coins\":9");
  const std::string spent = Token("pia");
  ASSERT_EQ(PostAs("pia", "/pets/SPD3Actual", UploadFields("pia", SaveOf("pia", "\"coins\":8"), spent)),
            "OK");
  const std::string stale = Token("pia");
  // Moves the clock by exactly one lifetime, so a token whose age equals the limit must already be
  // refused.
  Advance(kTokenLifetimeSeconds);
  struct Case {
    const char* what;
    std::string token;
  };
  // Quinn's token is fetched after the clock moved, so it is still fresh and its owner is the only
  // thing wrong with it.
  const std::vector<Case> cases = {{"missing", ""},
                                   {"made up", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
                                   {"another account's", Token("quinn")},
                                   {"spent", spent},
                                   {"expired", stale}};
  // Read after the upload with 8 coins, so the text to keep is that save and not stored_.
  const std::string before = StoredText();
  for (const Case& c : cases) {
    for (const char* path : {"/pets/SPD3Actual", "/pets/SavePlayerDataActual"}) {
      EXPECT_EQ(PostAs("pia", path, UploadFields("pia", fresh, c.token)), "Error al escribir archivo")
          << c.what;
    }
  }
  EXPECT_EQ(StoredText(), before);
}

TEST_F(SaveRoutesTest, ATokenIsSpentEvenWhenItsUploadFails) {
  const std::string token = Token("pia");
  ASSERT_EQ(PostAs("pia", "/pets/SPD3Actual", UploadFields("pia", "not hex", token)),
            "Error al escribir archivo");
  // This save is valid, so its refusal shows that the failed request before it had already used up
  // the token.
  EXPECT_EQ(PostAs("pia", "/pets/SPD3Actual", UploadFields("pia", SaveOf("pia"), token)),
            "Error al escribir archivo");
  EXPECT_EQ(StoredText(), stored_);
}

TEST_F(SaveRoutesTest, InvalidSavesAreRefused) {
  const std::string key = kTestSecrets.dataKey;
  struct Case {
    const char* what;
    std::string data;
  };
  // Upload() gives each case a new token, leaving the data as the only fault. The two long cases
  // are sound until their last characters, so a check that stops partway would let them through.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"not hex", std::string(16, 'z')},
      {"odd length", SaveOf("pia") + "a"},
      {"another owner", SaveOf("quinn")},
      {"owner in capitals", SaveOf("PIA")},
      {"not JSON", engine::crypto::EncryptHexText(key, "{\"username\":\"pia\",")},
      {"JSON array", engine::crypto::EncryptHexText(key, "[{\"username\":\"pia\"}]")},
      {"owner not a text", engine::crypto::EncryptHexText(key, "{\"username\":7}")},
      {"wrong key", engine::crypto::EncryptHexText("fedcba9876543210", "{\"username\":\"pia\"}")},
      {"long, not hex at its end", SaveOf("pia", "\"pad\":\"" + std::string(300'000, 'p') + "\"") + "zz"},
      {"long, broken at its end", engine::crypto::EncryptHexText(key, "{\"username\":\"pia\",\"pad\":\"" +
                                                                          std::string(300'000, 'p') + "\"")},
  };
  // The count catches a refused save left behind as an extra entry even if Find() still returned
  // the old one.
  const std::size_t keptBefore = Context().saves.List("pia").size();
  for (const Case& c : cases) {
    EXPECT_EQ(Upload("/pets/SPD3Actual", "pia", c.data), "Error al escribir archivo") << c.what;
  }
  // The refused saves were undone whole: nothing kept, and the session still stores over the save it saw.
  EXPECT_EQ(StoredText(), stored_);
  EXPECT_EQ(Context().saves.List("pia").size(), keptBefore);
  EXPECT_EQ(Upload("/pets/SPD3Actual", "pia", SaveOf("pia", "\"coins\":2")), "OK");
}

TEST_F(SaveRoutesTest, MalformedVersionsAreRefused) {
  // Each pair has one bad value beside a good one, so the refusal can be traced to a single field.
  for (const auto& [gmv, bundle] : std::vector<std::pair<std::string, std::string>>{
           {"", "18"}, {"102.0|data:x", "18"}, {"102.0", "18|x"}, {"07", "18"}}) {
    // A new token is needed in each round because a refused upload spends its token too.
    Fields fields = UploadFields("pia", SaveOf("pia", "\"coins\":4"), Token("pia"));
    fields[2].second = gmv;
    fields[3].second = bundle;
    EXPECT_EQ(PostAs("pia", "/pets/SPD3Actual", fields), "Error al escribir archivo") << gmv << " " << bundle;
  }
  EXPECT_EQ(StoredText(), stored_);
}

TEST_F(SaveRoutesTest, AWrongPasswordIsPWNoMatchAndKeepsTheSave) {
  const std::string wrong = "nope";
  // A pointer to an empty text still makes Upload() send a pwd field, holding the MD5 of nothing.
  // Only a null pointer leaves the field out.
  const std::string empty;
  EXPECT_EQ(Upload("/pets/SPD3Actual", "pia", SaveOf("pia", "\"coins\":6"), &wrong), "PWNoMatch");
  EXPECT_EQ(Upload("/pets/SavePlayerDataActual", "pia", SaveOf("pia", "\"coins\":6"), &empty), "PWNoMatch");
  EXPECT_EQ(StoredText(), stored_);
}

TEST_F(SaveRoutesTest, TheTokenFreeLogOutUploadIsRefused) {
  EXPECT_EQ(Post("/pets/SavePlayerDataActual", {{"fname", "pia"}, {"data", SaveOf("pia")}, {"gmv", "102.0"}}),
            "Error al escribir archivo");
  EXPECT_EQ(StoredText(), stored_);
}

TEST_F(SaveRoutesTest, UnknownAndBannedAccountsCannotUpload) {
  // Taken before the ban, because a banned account gets no token from the handshake.
  const std::string token = Token("quinn");
  Context().accounts.SetBanned("quinn", true);
  EXPECT_EQ(PostAs("quinn", "/pets/SPD3Actual", UploadFields("quinn", SaveOf("quinn"), token)),
            "Error al escribir archivo");
  EXPECT_FALSE(Context().saves.Find("quinn"));
  EXPECT_EQ(Post("/pets/SPD3Actual", UploadFields("nobody", SaveOf("nobody"), "x")),
            "Error al escribir archivo");
}

TEST_F(SaveRoutesTest, QuotesInNamesAreDataNotSql) {
  // Pasted into a quoted SQL text, this name would close the quote and add a condition that is
  // true for each row. The expected replies are those for a name that nobody signed up.
  const std::string sneaky = "pia' OR '1'='1";
  EXPECT_EQ(Post("/pets/preconfg", {{"username", sneaky}}), "error");
  EXPECT_EQ(Post("/pets/SPD3Actual", UploadFields(sneaky, SaveOf(sneaky), "x")), "Error al escribir archivo");
  EXPECT_EQ(LogIn("x' OR 1=1 --", "pw"), "Usuario No Existe");
  EXPECT_EQ(StoredText(), stored_);
}

TEST_F(SaveRoutesTest, ASaveOfTheFullSizeIsAcceptedAndALargerBodyRefused) {
  const std::string prefix = "{\"username\":\"pia\",\"pad\":\"";
  // The prefix is 25 characters and the closing quote and brace are 2, so the JSON is 25 + (max /
  // 2 - 27) + 2 = max / 2 bytes. Two hex digits for each byte then give exactly the maximum.
  const std::string big = engine::crypto::EncryptHexText(
      kTestSecrets.dataKey, prefix + std::string(kMaxSaveTextBytes / 2 - prefix.size() - 2, 'x') + "\"}");
  ASSERT_EQ(big.size(), kMaxSaveTextBytes);
  EXPECT_EQ(Upload("/pets/SPD3Actual", "pia", big), "OK");
  EXPECT_EQ(StoredText(), big);

  const std::string token = Token("pia");
  // The data field alone fills the permitted body, so the other fields push it over. RawPost() is
  // used because Post() would fail the test on a missing reply or another status, and both are
  // acceptable here.
  httplib::Result tooBig =
      RawPost("/pets/SPD3Actual", UploadFields("pia", std::string(kMaxRequestBodyBytes, 'a'), token));
  EXPECT_TRUE(!tooBig || tooBig->status != 200);
  EXPECT_EQ(StoredText(), big);
}

TEST_F(SaveRoutesTest, OnlyTheAccountsOwnSessionGetsATokenOrLogsItOut) {
  LogIn("pia", "pw");
  ASSERT_EQ(Context().accounts.Find("pia")->loginDevice, "device-1");
  const std::string pia = SessionCookieOf("pia");
  const std::string quinn = SessionCookieOf("quinn");
  ASSERT_FALSE(pia.empty());
  const std::pair<const char*, std::string> strangers[] = {
      {"no cookie", ""}, {"another account's session", quinn}, {"a made-up session", "phsession=madeup"}};
  for (const auto& [who, cookie] : strangers) {
    for (const char* path : {"/pets/preconfg", "/pets/preconfsgu", "/pets/logout"}) {
      const httplib::Result result = RawPost(path, {{"username", "pia"}}, cookie);
      ASSERT_TRUE(result) << who;
      EXPECT_EQ(result->body, "error") << who << " " << path;
    }
  }
  EXPECT_EQ(Context().accounts.Find("pia")->loginDevice, "device-1");
  EXPECT_EQ(PostAs("pia", "/pets/logout", {{"username", "pia"}}), "OK");
  EXPECT_EQ(Context().accounts.Find("pia")->loginDevice, "");
  // The log-out does not clear sessions_, so PostAs() sends the old cookie again and the server
  // itself must refuse it.
  EXPECT_EQ(PostAs("pia", "/pets/preconfg", {{"username", "pia"}}), "error") << "the session ended with it";
  EXPECT_EQ(Post("/pets/logout", {{"username", "nobody"}}), "error");
  EXPECT_EQ(Post("/pets/logout", {}), "error");
}

TEST_F(SaveRoutesTest, APasswordLogOutEndsTheSessionThatMadeIt) {
  const std::string password = "pw";
  ASSERT_EQ(Upload("/pets/SPD3Actual", "pia", SaveOf("pia"), &password), "OK");
  // Token() would not do here: it decrypts the reply and would report the plain "error" as a test
  // failure.
  EXPECT_EQ(PostAs("pia", "/pets/preconfg", {{"username", "pia"}}), "error");
  LogIn("pia", "pw");
  EXPECT_NE(PostAs("pia", "/pets/preconfg", {{"username", "pia"}}), "error");
}

}  // namespace
}  // namespace server::testing
