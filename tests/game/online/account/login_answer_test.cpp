// Log-in answers as the server sends them, and the outcome the screen acts on.
#include "game/online/account/login_answer.h"

#include <gtest/gtest.h>

#include "engine/crypto/reply_cipher.h"
#include "game/core/state/blowfish_hex_text.h"
#include "tests/support/deep_json.h"

namespace game {
namespace {

// Builds server replies layer by layer and checks the outcome ReadLoginAnswer gives them. Save
// encrypts the JSON with kSaveKey, Record sets that text among the other keys, Encrypted wraps the
// record with kPhrase, and Body makes it a reply with status 200. Read passes the same two keys,
// the game version 102.0 and the typed name. The downloaded version is the caller's variable, so a
// test chooses whether it carries over between answers.
constexpr const char* kPhrase = "phReplyTest";
constexpr const char* kSaveKey = "0123456789abcdef";

std::string Encrypted(std::string_view plain) {
  return engine::crypto::EncryptReply(kPhrase, plain);
}

std::string Save(std::string_view json) {
  return EncryptToHexText(json, kSaveKey);
}

// Record("0", "", "") gives "petcreated:0|gameversion:|data:", the answer for an account without a
// pet.
std::string Record(std::string_view created, std::string_view version, std::string_view data) {
  return "petcreated:" + std::string(created) + "|gameversion:" + std::string(version) +
         "|data:" + std::string(data);
}

// The error field keeps its default, so the outcome rests on the body; the transport test sets
// that field itself.
engine::HttpReply Body(std::string body) {
  engine::HttpReply reply;
  reply.status = 200;
  reply.body = std::move(body);
  return reply;
}

// The default name matches the "ann" in the accepted saves; a test of a mismatch passes another.
LoginAnswer Read(const engine::HttpReply& reply, float& downloaded, std::string_view typed = "ann") {
  return ReadLoginAnswer(reply, LoginContext{kPhrase, kSaveKey, "102.0", typed}, downloaded);
}

struct AnswerCase {
  const char* what;
  std::string body;
  LoginOutcome outcome;
};

class LoginAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(LoginAnswers, EachBodyHasItsOutcome) {
  // A new zero for each row keeps one row's version from deciding the next.
  float downloaded = 0;
  EXPECT_EQ(Read(Body(GetParam().body), downloaded).outcome, GetParam().outcome) << GetParam().what;
}

// Bare words must match exactly, so "UID" with a newline is treated as a damaged reply. Inside a
// record, petcreated and data must agree: 1 without data or 0 with data gives kNothing. Version
// 102.5 is newer than 102.0 and is refused, while 101 is accepted. A bad save in a readable record
// is kCorruptSave, but a version that is no number is kDamagedReply. The deeply nested save
// carries the right name, so its depth alone has to get it refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginAnswers,
    ::testing::Values(
        AnswerCase{"empty body", "", LoginOutcome::kUserNotFound},
        AnswerCase{"wrong password", "Login fallido", LoginOutcome::kUserNotFound},
        AnswerCase{"unknown user", "Usuario No Existe", LoginOutcome::kUserNotFound},
        AnswerCase{"other device", "UID", LoginOutcome::kSessionElsewhere},
        AnswerCase{"word in other case", "login fallido", LoginOutcome::kDamagedReply},
        AnswerCase{"not a cipher text", "error", LoginOutcome::kDamagedReply},
        AnswerCase{"trailing newline on a word", "UID\n", LoginOutcome::kDamagedReply},
        AnswerCase{"no pet", Encrypted(Record("0", "", "")), LoginOutcome::kCreatePet},
        AnswerCase{"keys in another order", Encrypted("data:|gameversion:|petcreated:0"),
                   LoginOutcome::kCreatePet},
        AnswerCase{"own save", Encrypted(Record("1", "102.0", Save(R"({"username":"ann"})"))),
                   LoginOutcome::kEnterRoom},
        AnswerCase{"newer game wrote it", Encrypted(Record("1", "102.5", Save(R"({"username":"ann"})"))),
                   LoginOutcome::kNewerSave},
        AnswerCase{"older game wrote it", Encrypted(Record("1", "101", Save(R"({"username":"ann"})"))),
                   LoginOutcome::kEnterRoom},
        AnswerCase{"save of another name", Encrypted(Record("1", "102.0", Save(R"({"username":"bob"})"))),
                   LoginOutcome::kOtherUsersSave},
        AnswerCase{"save names Ann", Encrypted(Record("1", "102.0", Save(R"({"username":"Ann"})"))),
                   LoginOutcome::kOtherUsersSave},
        AnswerCase{"save not JSON", Encrypted(Record("1", "102.0", Save("not json"))),
                   LoginOutcome::kCorruptSave},
        AnswerCase{"save data not hex", Encrypted(Record("1", "102.0", "zzzz")), LoginOutcome::kCorruptSave},
        AnswerCase{"own save nested 400 000 levels deep",
                   Encrypted(Record("1", "102.0", Save(engine::testing::DeeplyNestedSave(400'000, "ann")))),
                   LoginOutcome::kCorruptSave},
        AnswerCase{"save without a name", Encrypted(Record("1", "102.0", Save(R"({"Nivel":3})"))),
                   LoginOutcome::kCorruptSave},
        AnswerCase{"version not a number", Encrypted(Record("1", "soon", Save(R"({"username":"ann"})"))),
                   LoginOutcome::kDamagedReply},
        AnswerCase{"pet but no data", Encrypted(Record("1", "102.0", "")), LoginOutcome::kNothing},
        AnswerCase{"no pet but data", Encrypted(Record("0", "", Save("{}"))), LoginOutcome::kNothing},
        AnswerCase{"record without keys", Encrypted("hello"), LoginOutcome::kNothing}));

// An empty body alone would mean kUserNotFound, and the body sent with status 500 would mean
// kCreatePet. Getting kConnectionError both times shows that the error is looked at before the
// body.
TEST(LoginAnswer, TransportErrorIsAConnectionError) {
  engine::HttpReply reply;
  reply.error = engine::TransportError::kNoConnection;
  float downloaded = 0;
  EXPECT_EQ(Read(reply, downloaded).outcome, LoginOutcome::kConnectionError);
  reply.error = engine::TransportError::kHttpStatus;
  reply.status = 500;
  reply.body = Encrypted(Record("0", "", ""));
  EXPECT_EQ(Read(reply, downloaded).outcome, LoginOutcome::kConnectionError);
}

TEST(LoginAnswer, AcceptedSaveIsKeptExactlyAsReceived) {
  // The encrypted text is made once and used for both the reply and the comparison, so saveText
  // must be the cipher text itself and not the JSON inside it.
  const std::string save = Save(R"({"username":"ann","PetName":"Biscuit"})");
  float downloaded = 0;
  const LoginAnswer answer = Read(Body(Encrypted(Record("1", "102.0", save))), downloaded);
  ASSERT_EQ(answer.outcome, LoginOutcome::kEnterRoom);
  EXPECT_EQ(answer.saveText, save);
}

// The first answer leaves 103 in downloaded. The second has no version to replace it, so 103 is
// still compared with 102.0 and the same save is refused again.
TEST(LoginAnswer, VersionCarriesOverWhenTheNextAnswerHasNone) {
  float downloaded = 0;
  const std::string own = Save(R"({"username":"ann"})");
  EXPECT_EQ(Read(Body(Encrypted(Record("1", "103", own))), downloaded).outcome, LoginOutcome::kNewerSave);
  EXPECT_FLOAT_EQ(downloaded, 103.0f);
  // The next answer has an empty version: the newer one read before still refuses the save.
  EXPECT_EQ(Read(Body(Encrypted(Record("1", "", own))), downloaded).outcome, LoginOutcome::kNewerSave);
  // Starting from 0, the very same body is let in, so the refusal above came from the remembered
  // number.
  float fresh = 0;
  EXPECT_EQ(Read(Body(Encrypted(Record("1", "", own))), fresh).outcome, LoginOutcome::kEnterRoom);
}

// "ann" is only the beginning of "anne", so this also shows that the whole name has to match.
TEST(LoginAnswer, SaveIsTestedAgainstTheFieldAsItStandsNow) {
  float downloaded = 0;
  const std::string body = Encrypted(Record("1", "102.0", Save(R"({"username":"ann"})")));
  EXPECT_EQ(Read(Body(body), downloaded, "anne").outcome, LoginOutcome::kOtherUsersSave);
}

TEST(LoginAnswer, FieldsAreNameDigestDeviceInOrder) {
  const engine::FormFields fields = LoginFields("ann", "d41d8cd98f00b204e9800998ecf8427e", "dev-1");
  // A fatal check, because the lines below index up to the third field.
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"usernamePost", "ann"}));
  EXPECT_EQ(fields[1].first, "passwordPost");
  EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"uid", "dev-1"}));
}

// Read takes the record already decrypted, so plain text goes in here without a phrase.
TEST(LoginReply, AbsentKeysReadAsEmpty) {
  const LoginReply reply = LoginReply::Read("petcreated:1");
  EXPECT_EQ(reply.petcreated, "1");
  EXPECT_EQ(reply.data, "");
  EXPECT_EQ(reply.gameversion, "");
}

}  // namespace
}  // namespace game
