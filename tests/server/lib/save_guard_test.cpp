// What may overwrite an account's save: only a session that saw the stored save, only while it is logged
// in, only a save the game can read; and the kept saves an operator restores.
#include <gmock/gmock.h>

#include <sstream>

#include "engine/crypto/hex_text.h"
#include "server/lib/admin_command.h"
#include "server/lib/saves.h"
#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

using ::testing::HasSubstr;

// Plays several devices of one account that compete to store its save. LogInOn gives a session
// cookie, TokenWith fetches an upload token for that session, and UploadWith sends the two with a
// save. The server accepts the upload only if that session is still logged in and has seen the
// stored save. Since a refusal is just a text in the reply, the tests also compare Stored with the
// save that should have won.
class SaveGuardTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_EQ(SignUp("pia", "pw", "pia@example.com"), "yaexiste:Adelante");
  }

  // The session cookie of a fresh log-in from that device.
  std::string LogInOn(const std::string& device) {
    // The cookie is read right after the log-in, so it belongs to that session. Cookies returned
    // earlier stay usable, which is how one test holds several devices.
    LogIn("pia", "pw", device);
    return SessionCookieOf("pia");
  }
  std::string TokenWith(const std::string& cookie) {
    const httplib::Result reply = RawPost("/pets/preconfg", {{"username", "pia"}}, cookie);
    // The refusal word comes unencrypted and must be told apart before Decrypt. A refusal and a
    // missing reply both give an empty token.
    return reply && reply->body != "error" ? Decrypt(reply->body) : "";
  }
  std::string UploadWith(const std::string& cookie, const std::string& data, const std::string& token) {
    const httplib::Result reply = RawPost("/pets/SavePlayerDataActual",
                                          {{"fname", "pia"},
                                           {"data", data},
                                           {"gmv", "102.0"},
                                           {"bundleVersion", "18"},
                                           {"pwd", Md5("pw")},
                                           {"key", token}},
                                          cookie);
    // A lost connection gives a text that matches no expected answer, so the test fails instead of
    // reading a null reply.
    return reply ? reply->body : "<no reply>";
  }
  std::string UploadWith(const std::string& cookie, const std::string& data) {
    return UploadWith(cookie, data, TokenWith(cookie));
  }
  // Each number gives a different save text, so a comparison shows which upload is stored.
  std::string Coins(int coins) { return SaveOf("pia", "\"coins\":" + std::to_string(coins)); }
  std::string Stored() {
    const auto save = Context().saves.Find("pia");
    return save ? save->text : "";
  }
};

TEST_F(SaveGuardTest, AStaleDeviceCannotOverwriteWhatAnotherStoredSince) {
  // Both devices log in before any save exists. The first upload then puts the second device
  // behind, and its own upload must not replace it.
  const std::string first = LogInOn("device-1");
  const std::string second = LogInOn("device-2");
  EXPECT_EQ(UploadWith(first, Coins(777)), "OK");
  EXPECT_EQ(UploadWith(second, Coins(666)), "Error al escribir archivo") << "the failed-backup word";
  EXPECT_EQ(Decrypt(LogIn("pia", "pw", "device-3")), "petcreated:1|gameversion:102.0|data:" + Coins(777));
  EXPECT_EQ(UploadWith(first, Coins(778)), "OK") << "the device that stored it goes on";
  // The new log-in hands this device the save with 778, so its next upload is no longer stale.
  const std::string again = LogInOn("device-2");
  EXPECT_EQ(UploadWith(again, Coins(779)), "OK") << "after a log-in that saw the newer save";
  EXPECT_EQ(Stored(), Coins(779));
}

TEST_F(SaveGuardTest, ALogOutEndsEveryTokenOfItsSession) {
  const std::string device = LogInOn("device-1");
  // Taken before the log-out, so the refusal below shows that ending a session also ends tokens
  // already issued.
  const std::string early = TokenWith(device);
  ASSERT_FALSE(early.empty());
  ASSERT_EQ(RawPost("/pets/logout", {{"username", "pia"}}, device)->body, "OK");
  EXPECT_EQ(UploadWith(device, Coins(5), early), "Error al escribir archivo");
  EXPECT_EQ(TokenWith(device), "") << "the handshake answers error";
  EXPECT_EQ(Stored(), "");

  const std::string other = LogInOn("device-1");
  const std::string spare = TokenWith(other);
  const std::string password = "pw";
  // This upload stores its own save and ends the session as well, so the spare token taken earlier
  // can no longer replace the 6 with a 7.
  ASSERT_EQ(Upload("/pets/SPD3Actual", "pia", Coins(6), &password), "OK") << "the password log-out";
  EXPECT_EQ(UploadWith(other, Coins(7), spare), "Error al escribir archivo");
  EXPECT_EQ(Stored(), Coins(6));
}

TEST_F(SaveGuardTest, AnUploadNeedsTheSessionItsTokenWasIssuedTo) {
  const std::string first = LogInOn("device-1");
  const std::string second = LogInOn("device-2");
  struct Case {
    const char* what;
    std::string cookie;
  };
  for (const Case& c : {Case{"no cookie", ""}, Case{"another session of the account", second},
                        Case{"a made-up session", "phsession=madeup"}}) {
    // Every case gets a new token of the first session, so only the cookie can be the cause of the
    // refusal.
    EXPECT_EQ(UploadWith(c.cookie, Coins(1), TokenWith(first)), "Error al escribir archivo") << c.what;
  }
  EXPECT_EQ(Stored(), "");
}

TEST_F(SaveGuardTest, ASaveTheGameCannotReadIsRefused) {
  const std::string device = LogInOn("device-1");
  // The outer object is one level, so depth - 1 arrays go inside it: nested(512) holds 511 of them
  // and is the deepest save accepted, and nested(513) is refused.
  auto nested = [](std::size_t depth) {
    return "{\"username\":\"pia\",\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
  };
  EXPECT_EQ(UploadWith(device, engine::crypto::EncryptHexText(kTestSecrets.dataKey, nested(513))),
            "Error al escribir archivo");
  // The attacker's save: 400 000 levels, 1.6 MB of save text.
  const std::string deep =
      "{\"username\":\"pia\",\"a\":" + std::string(400'000, '[') + std::string(400'000, ']') + "}";
  // The answer must be the ordinary refusal. A reader that recursed once per level could exhaust
  // its stack on this text.
  EXPECT_EQ(UploadWith(device, engine::crypto::EncryptHexText(kTestSecrets.dataKey, deep)),
            "Error al escribir archivo");
  EXPECT_EQ(Stored(), "");
  const std::string deepest = engine::crypto::EncryptHexText(kTestSecrets.dataKey, nested(512));
  EXPECT_EQ(UploadWith(device, deepest), "OK");
  EXPECT_EQ(Stored(), deepest);
}

TEST_F(SaveGuardTest, VersionsAreShortNumbers) {
  const std::string device = LogInOn("device-1");
  // One version of a million digits and one of 17, both numeric, so only their length can be at
  // fault.
  for (const std::string& gmv : {std::string(1 << 20, '7'), std::string(17, '1')}) {
    const httplib::Result reply =
        RawPost("/pets/SPD3Actual",
                {{"fname", "pia"}, {"data", Coins(1)}, {"gmv", gmv}, {"key", TokenWith(device)}}, device);
    // The huge form may be stopped before the route sees it, so a missing reply or another status
    // counts as a refusal too. The message prints the length, not the megabyte of text.
    EXPECT_TRUE(!reply || reply->status != 200 || reply->body == "Error al escribir archivo") << gmv.size();
  }
  EXPECT_EQ(Stored(), "");
}

// Adds the operator's commands to the fixture, run on the server's own database, so a restore
// takes effect while devices are logged in.
class KeptSavesTest : public SaveGuardTest {
 protected:
  int Admin(const std::vector<std::string>& command) {
    std::vector<std::string> args = {"--data", (data_.Path() / "db").string()};
    args.insert(args.end(), command.begin(), command.end());
    // Only the output is cleared for each command, so a listing holds one command's text; error
    // text gathers over the test.
    out_.str("");
    return RunAdminCommand(args, out_, err_);
  }
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(KeptSavesTest, TheTenLatestSavesAreKeptAndAnyOneCanBeRestored) {
  const std::string device = LogInOn("device-1");
  // Save n is uploaded at kStartTime + (n - 1) * 60, which lets the times below identify the
  // saves.
  for (int coins = 1; coins <= 12; ++coins) {
    ASSERT_EQ(UploadWith(device, Coins(coins)), "OK");
    Advance(60);
  }
  const std::vector<KeptSave> kept = Context().saves.List("pia");
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(kKeptSaves));
  EXPECT_EQ(kept.front().id, 0) << "the current one first";
  EXPECT_EQ(kept.front().bytes, static_cast<std::int64_t>(Coins(12).size()));
  // Two minutes after the start is save 3, so the ten kept are 3 to 12, with the current one
  // included.
  EXPECT_EQ(kept.back().uploadedAt, kStartTime + 2 * 60) << "saves 1 and 2 are gone";

  EXPECT_EQ(Admin({"saves", "Pia"}), 0);
  const std::string listing = out_.str();
  EXPECT_THAT(listing, HasSubstr("current  uploaded "));
  EXPECT_EQ(std::count(listing.begin(), listing.end(), '\n'), kKeptSaves);
  // The list runs from newest to oldest: index 0 is save 12, so index 7 is save 5.
  const std::int64_t fifth = kept[7].id;
  EXPECT_EQ(Admin({"restore-save", "pia", std::to_string(fifth)}), 0) << err_.str();
  EXPECT_EQ(Stored(), Coins(5));
  const std::vector<KeptSave> after = Context().saves.List("pia");
  EXPECT_EQ(after.size(), static_cast<std::size_t>(kKeptSaves));
  // Save 12, uploaded eleven minutes after the start, moves to second place behind the restored
  // one.
  EXPECT_EQ(after[1].uploadedAt, kStartTime + 11 * 60) << "the replaced one is kept";
  EXPECT_EQ(Decrypt(LogIn("pia", "pw", "device-9")), "petcreated:1|gameversion:102.0|data:" + Coins(5));
  // The session last saw save 12, so a restore makes it stale just as another device's upload
  // would.
  EXPECT_EQ(UploadWith(device, Coins(13)), "Error al escribir archivo") << "the device never saw the restore";

  // An id that is not kept, one that is no number, a missing id and an unknown account. Each exits
  // with 1 and leaves the stored save alone.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"restore-save", "pia", "999"},
                                              {"restore-save", "pia", "x"},
                                              {"restore-save", "pia"},
                                              {"saves", "nobody"}}) {
    EXPECT_EQ(Admin(bad), 1) << bad.back();
  }
  EXPECT_EQ(Stored(), Coins(5));
}

}  // namespace
}  // namespace server::testing
