// The version test, both forms of the device check, the account ban test, the device test and new mail.
#include <gmock/gmock.h>

#include "engine/crypto/crypto_error.h"
#include "engine/crypto/reply_cipher.h"
#include "server/lib/server_fixture.h"

namespace server::testing {
namespace {

// Asks the server's status questions over HTTP and changes the answers from inside, through the
// settings, bans and database that Context() exposes. No extra set-up is needed: each test starts
// on a fresh data folder and signs up the accounts it uses. Most replies are plain words, but the
// device check asked with udid comes back encrypted and has to pass through Decrypt() with the
// second phrase.
class StatusRoutesTest : public ServerFixture {};

TEST_F(StatusRoutesTest, GameVersionAnswersTheOperatorsNumber) {
  EXPECT_EQ(Get("/pets/gameVersion2"), "102.0");
  Context().operatorSettings.SetGameVersion("103.5");
  EXPECT_EQ(Get("/pets/gameVersion2"), "103.5");
}

TEST_F(StatusRoutesTest, SetUpSceneDeviceCheckIsEncryptedUnderTheSecondPhrase) {
  Context().deviceBans.Ban("banned-phone", Now());
  const std::string clean = Post("/pets/chdev", {{"udid", "clean-phone"}});
  const std::string banned = Post("/pets/chdev", {{"udid", "banned-phone"}});
  EXPECT_EQ(Decrypt(clean, kTestSecrets.secondReplyPassPhrase), "Estado:0");
  EXPECT_EQ(Decrypt(banned, kTestSecrets.secondReplyPassPhrase), "Estado:1");
  EXPECT_EQ(Decrypt(Post("/pets/chdev", {{"udid", ""}}), kTestSecrets.secondReplyPassPhrase), "Estado:0");
  // Proves that the phrases are not interchangeable: the same reply must fail to decrypt under the
  // first one.
  EXPECT_THROW(engine::crypto::DecryptReply(kTestSecrets.replyPassPhrase, banned),
               engine::crypto::CryptoError);
}

TEST_F(StatusRoutesTest, TitleScreenDeviceCheckIsAPlainWord) {
  Context().deviceBans.Ban("banned-phone", Now());
  // The path is the same as in the test above; the field name devID instead of udid selects the
  // plain form. A form with neither field also gets the plain answer.
  EXPECT_EQ(Post("/pets/chdev", {{"devID", "banned-phone"}}), "ErrorType2");
  EXPECT_EQ(Post("/pets/chdev", {{"devID", "clean-phone"}}), "OK");
  EXPECT_EQ(Post("/pets/chdev", {}), "OK");
  ASSERT_TRUE(Context().deviceBans.Unban("banned-phone"));
  EXPECT_EQ(Post("/pets/chdev", {{"devID", "banned-phone"}}), "OK");
}

TEST_F(StatusRoutesTest, PlayerStatusSaysErrorOnlyForABannedAccount) {
  ASSERT_EQ(SignUp("lena", "pw", "lena@example.com"), "yaexiste:Adelante");
  EXPECT_EQ(Post("/pets/playerstatus", {{"username", "lena"}}), "OK");
  EXPECT_EQ(Post("/pets/playerstatus", {{"username", "nobody"}}), "OK");
  Context().accounts.SetBanned("lena", true);
  // The ban was set on "lena", so asking for "Lena" also checks that case is ignored.
  EXPECT_EQ(Post("/pets/playerstatus", {{"username", "Lena"}}), "Error");
}

TEST_F(StatusRoutesTest, DeviceTestComparesWithTheDeviceHoldingTheLogIn) {
  ASSERT_EQ(SignUp("mia", "pw", "mia@example.com", "phone-a"), "yaexiste:Adelante");
  ASSERT_THAT(Decrypt(LogIn("mia", "pw", "phone-a")), ::testing::StartsWith("petcreated:"));
  EXPECT_EQ(Post("/pets/uid", {{"username", "mia"}, {"uid", "phone-a"}}), "OK");
  EXPECT_EQ(Post("/pets/uid", {{"username", "mia"}, {"uid", "phone-b"}}), "ErrorUID");
  // A missing uid counts as a different device while a log-in is held. An unknown account has no
  // log-in to compare with, so it gets OK.
  EXPECT_EQ(Post("/pets/uid", {{"username", "mia"}}), "ErrorUID");
  EXPECT_EQ(Post("/pets/uid", {{"username", "nobody"}, {"uid", "phone-b"}}), "OK");
  // Moves the clock by exactly the hold time, at which point the log-in no longer binds the
  // account to phone-a.
  Advance(Context().limits.loginHoldSeconds);
  EXPECT_EQ(Post("/pets/uid", {{"username", "mia"}, {"uid", "phone-b"}}), "OK");
}

// Only the recipient's own log-in learns that gifts wait: without its cookie, or with another's, "No".
TEST_F(StatusRoutesTest, NewMailTestSeesOnlyPendingRowsOfTheOwnLogIn) {
  SignUp("olga", "secret1", "olga@example.com");
  SignUp("ned", "secret2", "ned@example.com", "device-2");
  // Writes the row straight into the table, so the test can choose its state without going through
  // the sending of a gift. Each call needs its own id.
  auto addRow = [&](const std::string& id, const std::string& state) {
    Context().db.Execute(
        "INSERT INTO mail_rows(id, tipo, item, sender, recipient, sent_date, message, qty, wrap, contained, "
        "lang, "
        "gsession, sender_device, state, received_at) VALUES(?, '1', '305', 'ned', 'olga', 'd', '', 1, 0, "
        "'', "
        "'English', 's', 'dev', ?, ?)",
        {id, state, Now()});
  };
  const Fields olga = {{"username", "olga"}};
  EXPECT_EQ(PostAs("olga", "/pets/checkmailbox", olga), "No");
  // An accepted gift comes first to show that the answer depends on the state and not on a row
  // merely existing.
  addRow("a1", "accepted");
  EXPECT_EQ(PostAs("olga", "/pets/checkmailbox", olga), "No");
  addRow("a2", "pending");
  EXPECT_EQ(PostAs("olga", "/pets/checkmailbox", olga), "Tienes regalos nuevos");
  EXPECT_EQ(PostAs("ned", "/pets/checkmailbox", {{"username", "ned"}}), "No");
  EXPECT_EQ(Post("/pets/checkmailbox", olga), "No") << "no cookie";
  EXPECT_EQ(PostAs("ned", "/pets/checkmailbox", olga), "No") << "another account's cookie";
}

}  // namespace
}  // namespace server::testing
