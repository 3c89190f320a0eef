// Log-in, sign-up and guest names over real HTTP, as the title screen's panels send them.
#include <gmock/gmock.h>

#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

using ::testing::MatchesRegex;
using ::testing::StartsWith;

// Drives the server's account paths over HTTP and checks both the replies and what reached the
// database. Sign-up answers and accepted log-ins arrive encrypted and are decrypted before they
// are compared, while refused log-ins are compared as they come. A name has to be signed up before
// it can log in, and Context() reaches the bans, settings and rows behind the paths. Time passes
// through Advance, so reservations, holds and pauses end without waiting.
class AccountRoutesTest : public ServerFixture {};

// Signing up as Alice and logging in as alice shows that names match whatever their case. With no
// save stored, version and data come back empty.
TEST_F(AccountRoutesTest, SignUpThenLogInWithoutSaveGoesToThePetCreator) {
  EXPECT_EQ(SignUp("Alice", "secret", "Alice@Example.com"), "yaexiste:Adelante");
  EXPECT_EQ(Decrypt(LogIn("alice", "secret")), "petcreated:0|gameversion:|data:");
}

TEST_F(AccountRoutesTest, LogInReturnsTheStoredSaveByteForByte) {
  ASSERT_EQ(SignUp("bob", "pw", "bob@example.com"), "yaexiste:Adelante");
  const std::string save = SaveOf("bob");
  ASSERT_EQ(Upload("/pets/SPD3Actual", "bob", save), "OK");
  EXPECT_EQ(Decrypt(LogIn("bob", "pw")), "petcreated:1|gameversion:102.0|data:" + save);
}

TEST_F(AccountRoutesTest, LogInRefusalsAreThePlainWords) {
  ASSERT_EQ(SignUp("carol", "right", "carol@example.com"), "yaexiste:Adelante");
  ASSERT_EQ(SignUp("dave", "pw", "dave@example.com"), "yaexiste:Adelante");
  // Dave's password below is right, so only the ban can refuse him; he gets the same word as a
  // wrong password.
  ASSERT_TRUE(Context().accounts.SetBanned("dave", true));
  struct Case {
    const char* name;
    const char* password;
    const char* word;
  };
  for (const Case& c : {Case{"nobody", "x", "Usuario No Existe"}, Case{"", "", "Usuario No Existe"},
                        Case{"carol", "wrong", "Login fallido"}, Case{"dave", "pw", "Login fallido"}}) {
    EXPECT_EQ(LogIn(c.name, c.password), c.word) << c.name;
  }
}

TEST_F(AccountRoutesTest, TheDigestIsStoredOnlyAsASaltedHash) {
  ASSERT_EQ(SignUp("erin", "pw", "erin@example.com"), "yaexiste:Adelante");
  ASSERT_EQ(SignUp("frank", "pw", "frank@example.com"), "yaexiste:Adelante");
  // The table also holds a row named tobble that no sign-up here made, so it is left out of the
  // count.
  const auto rows =
      Context().db.Query("SELECT password_hash FROM accounts WHERE name <> 'tobble' ORDER BY name");
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    EXPECT_THAT(TextOf(row[0]), StartsWith("pbkdf2-sha256$"));
    // The client sends the MD5 digest, so finding it inside the stored text would mean it was kept
    // readable.
    EXPECT_EQ(TextOf(row[0]).find(Md5("pw")), std::string::npos);
  }
  // Both accounts use the password pw, so equal rows would mean a shared salt or none.
  EXPECT_NE(TextOf(rows[0][0]), TextOf(rows[1][0]));
}

TEST_F(AccountRoutesTest, SignUpRefusalsCreateNothing) {
  ASSERT_EQ(SignUp("gina", "pw", "gina@example.com"), "yaexiste:Adelante");
  struct Case {
    std::string name;
    std::string digest;
    std::string email;
    const char* answer;
  };
  const std::string good = Md5("pw");
  const std::vector<Case> cases = {
      {"GINA", good, "other@example.com", "yaexiste:Usuario"},
      {"tobble", good, "t@example.com", "yaexiste:Usuario"},
      {"Tobble", good, "t@example.com", "yaexiste:Usuario"},
      {"ab", good, "ab@example.com", "yaexiste:Usuario"},
      {"bad|name", good, "bn@example.com", "yaexiste:Usuario"},
      {"semi;colon", good, "sc@example.com", "yaexiste:Usuario"},
      {"key:name", good, "kn@example.com", "yaexiste:Usuario"},
      {std::string(21, 'a'), good, "long@example.com", "yaexiste:Usuario"},
      {"", good, "empty@example.com", "yaexiste:Usuario"},
      {"henry", good, "GINA@example.com", "yaexiste:Correo"},
      {"henry", good, "not-an-address", "yaexiste:Correo"},
      {"henry", good, "", "yaexiste:Correo"},
      {"henry", good, "a@b@c", "yaexiste:Correo"},
      {"henry", "", "henry@example.com", "yaexiste:Error"},
      {"henry", "plain-password", "henry@example.com", "yaexiste:Error"},
  };
  for (const Case& c : cases) {
    const std::string body = Post("/pets/signup", {{"usernamePost", c.name},
                                                   {"passwordPost", c.digest},
                                                   {"emailPost", c.email},
                                                   {"uDeviceID", "d"},
                                                   {"date", "now"}});
    EXPECT_EQ(Decrypt(body), c.answer) << c.name << " / " << c.email;
  }
  EXPECT_EQ(Context().db.Query("SELECT name FROM accounts WHERE name <> 'tobble'").size(), 1u);
  EXPECT_EQ(LogIn("henry", "pw"), "Usuario No Existe");
}

TEST_F(AccountRoutesTest, SignUpReadsMultipartForms) {
  httplib::MultipartFormDataItems items = {{"usernamePost", "ivy", "", ""},
                                           {"passwordPost", Md5("pw"), "", ""},
                                           {"emailPost", "ivy@example.com", "", ""},
                                           {"uDeviceID", "d", "", ""},
                                           {"date", "now", "", ""}};
  httplib::Result result = client_->Post("/pets/signup", items);
  ASSERT_TRUE(result);
  EXPECT_EQ(Decrypt(result->body), "yaexiste:Adelante");
  EXPECT_EQ(Decrypt(LogIn("ivy", "pw")), "petcreated:0|gameversion:|data:");
}

TEST_F(AccountRoutesTest, GuestPlaySignsUpWithTheServersName) {
  const std::string name = Get("/pets/generateRandomPlayer");
  EXPECT_THAT(name, MatchesRegex("guest[0-9]{8}"));
  EXPECT_NE(Get("/pets/generateRandomPlayer"), name);
  // A guest signs up with the issued name as its password too, and the row is then flagged as a
  // guest.
  EXPECT_EQ(SignUp(name, name, name + "@guest.test"), "yaexiste:Adelante");
  EXPECT_EQ(Decrypt(LogIn(name, name)), "petcreated:0|gameversion:|data:");
  const auto guest = Context().db.QueryOne("SELECT is_guest FROM accounts WHERE name = ?", {name});
  ASSERT_TRUE(guest);
  EXPECT_EQ(IntegerOf((*guest)[0]), 1);
}

TEST_F(AccountRoutesTest, AReservedGuestNameIsNotOpenToOrdinarySignUp) {
  const std::string name = Get("/pets/generateRandomPlayer");
  EXPECT_EQ(SignUp(name, "pw", "someone@example.com"), "yaexiste:Usuario");
  // One second past the reservation, the name is open to the very sign-up that was refused before.
  Advance(kGuestReservationSeconds + 1);
  EXPECT_EQ(SignUp(name, "pw", "someone@example.com"), "yaexiste:Adelante");
}

class UidRuleTest : public ServerFixture {
 protected:
  // The base set-up comes first because SignUp needs the running server. Signing up from phone-a
  // is enough to place the hold there, which the tests below rely on without logging in first.
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_EQ(SignUp("jane", "pw", "jane@example.com", "phone-a"), "yaexiste:Adelante");
  }
};

TEST_F(UidRuleTest, OffByDefaultAnotherDeviceMayLogIn) {
  EXPECT_THAT(Decrypt(LogIn("jane", "pw", "phone-b")), StartsWith("petcreated:0"));
}

TEST_F(UidRuleTest, OnAnotherDeviceIsToldTheSessionExistsUntilReleased) {
  Context().operatorSettings.SetUidRule(true);
  EXPECT_EQ(LogIn("jane", "pw", "phone-b"), "UID");
  EXPECT_THAT(Decrypt(LogIn("jane", "pw", "phone-a")), StartsWith("petcreated:0"));
  // Logging out frees the account, and the next device to log in takes the hold, so phone-a is
  // then the one refused.
  EXPECT_EQ(PostAs("jane", "/pets/logout", {{"username", "jane"}}), "OK");
  EXPECT_THAT(Decrypt(LogIn("jane", "pw", "phone-b")), StartsWith("petcreated:0"));
  EXPECT_EQ(LogIn("jane", "pw", "phone-a"), "UID");
}

TEST_F(UidRuleTest, TheHoldExpires) {
  Context().operatorSettings.SetUidRule(true);
  ASSERT_EQ(LogIn("jane", "pw", "phone-b"), "UID");
  // Exactly the hold's length is enough to end it.
  Advance(Context().limits.loginHoldSeconds);
  EXPECT_THAT(Decrypt(LogIn("jane", "pw", "phone-b")), StartsWith("petcreated:0"));
}

TEST_F(UidRuleTest, APasswordLogOutUploadReleasesTheHold) {
  Context().operatorSettings.SetUidRule(true);
  // Upload takes the password by address, so other uploads can leave it out. This one also stores
  // a save, hence petcreated:1 afterwards.
  const std::string password = "pw";
  ASSERT_EQ(Upload("/pets/SPD3Actual", "jane", SaveOf("jane"), &password), "OK");
  EXPECT_THAT(Decrypt(LogIn("jane", "pw", "phone-b")), StartsWith("petcreated:1"));
}

class LoginLimitTest : public ServerFixture {
 protected:
  void Adjust(ServerOptions& options) override { options.limits.loginsPerMinute = 3; }
};

TEST_F(LoginLimitTest, RepeatedAttemptsOnOneNameArePausedForAMinute) {
  ASSERT_EQ(SignUp("kim", "pw", "kim@example.com"), "yaexiste:Adelante");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LogIn("kim", "guess" + std::to_string(i)), "Login fallido");
  // The right password gets the same word as a wrong one, since the three guesses used up the
  // name's attempts.
  EXPECT_EQ(LogIn("kim", "pw"), "Login fallido");
  EXPECT_EQ(LogIn("other", "x"), "Usuario No Existe") << "other names are not limited";
  Advance(61);
  EXPECT_THAT(Decrypt(LogIn("kim", "pw")), StartsWith("petcreated:0"));
}

TEST_F(AccountRoutesTest, WrongMethodAndUnknownPathAreNot200) {
  struct Case {
    httplib::Result result;
    int status;
  };
  // httplib::Result can be moved but not copied, so the cases sit in a plain array. A known path
  // with the wrong method gives 405, an unknown path 404.
  Case cases[] = {{RawGet("/pets/loginv2"), 405},
                  {RawPost("/pets/gameVersion2", {}), 405},
                  {RawGet("/pets/nosuchpath"), 404},
                  {RawPost("/pets/getnotiftoken", {}), 404}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.result);
    EXPECT_EQ(c.result->status, c.status);
  }
}

}  // namespace
}  // namespace server::testing
