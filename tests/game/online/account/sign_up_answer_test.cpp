// Sign-up requests for players and guests, and the reading of the server's answers.
#include "game/online/account/sign_up_answer.h"

#include <gtest/gtest.h>

#include "engine/crypto/reply_cipher.h"
#include "game/core/state/md5_sum.h"

namespace game {
namespace {

// Checks both ends of signing up: the form fields built for a player or a guest, and the outcome
// read from the reply. Replies are encrypted here with this phrase and handed to ReadSignUpAnswer
// with the same one; one case uses another phrase to make decryption fail. No server takes part,
// since Body builds the reply in memory.
constexpr const char* kPhrase = "phReplyTest";

engine::HttpReply Body(std::string body) {
  engine::HttpReply reply;
  reply.status = 200;
  reply.body = std::move(body);
  return reply;
}

std::string Encrypted(std::string_view plain) {
  return engine::crypto::EncryptReply(kPhrase, plain);
}

// Only the name and the address lose their capitals. The password is digested as typed, so
// "Secret1" and "secret1" would give different digests, and the date passes through unchanged.
TEST(SignUpRequest, PlayerNameAndAddressAreLowerCasedPasswordDigested) {
  const SignUpRequest request =
      SignUpRequest::ForPlayer("Ann", "Ann.Lee@Mail.COM", "Secret1", "dev-1", "5/1/2024 3:04:05 PM");
  const engine::FormFields expected = {{"usernamePost", "ann"},
                                       {"passwordPost", Md5Sum("Secret1")},
                                       {"emailPost", "ann.lee@mail.com"},
                                       {"uDeviceID", "dev-1"},
                                       {"date", "5/1/2024 3:04:05 PM"}};
  EXPECT_EQ(request.Fields(), expected);
}

TEST(SignUpRequest, GuestNameIsSentUnchangedWithItselfAsPassword) {
  const SignUpRequest request = SignUpRequest::ForGuest("Guest42", "guest.example", "dev-1", "now");
  EXPECT_EQ(request.userName, "Guest42");
  EXPECT_EQ(request.passwordDigest, Md5Sum("Guest42"));
  EXPECT_EQ(request.email, "Guest42@guest.example");
}

struct SignUpCase {
  const char* what;
  std::string body;
  SignUpOutcome outcome;
};
// Named by what it tries, in test lists and failures.
void PrintTo(const SignUpCase& c, std::ostream* os) {
  *os << c.what;
}

class SignUpAnswers : public ::testing::TestWithParam<SignUpCase> {};

TEST_P(SignUpAnswers, EachBodyHasItsOutcome) {
  EXPECT_EQ(ReadSignUpAnswer(Body(GetParam().body), kPhrase), GetParam().outcome) << GetParam().what;
}

// Two kinds of failure are kept apart. A body that decrypts but holds no known value after
// `yaexiste:` gives kNothing; one that does not decrypt, such as a plain word or an empty body,
// gives kConnectionError.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignUpAnswers,
    ::testing::Values(SignUpCase{"name taken", Encrypted("yaexiste:Usuario"), SignUpOutcome::kUserExists},
                      SignUpCase{"mail taken", Encrypted("yaexiste:Correo"), SignUpOutcome::kEmailInUse},
                      SignUpCase{"created", Encrypted("yaexiste:Adelante"), SignUpOutcome::kCreated},
                      SignUpCase{"other value", Encrypted("yaexiste:Error"), SignUpOutcome::kNothing},
                      SignUpCase{"no key", Encrypted("Adelante"), SignUpOutcome::kNothing},
                      SignUpCase{"plain word", "error", SignUpOutcome::kConnectionError},
                      SignUpCase{"empty body", "", SignUpOutcome::kConnectionError},
                      SignUpCase{"other phrase",
                                 engine::crypto::EncryptReply("phOtherPhr1", "yaexiste:Adelante"),
                                 SignUpOutcome::kConnectionError}));

TEST(SignUpAnswer, TransportErrorIsAConnectionError) {
  engine::HttpReply reply;
  reply.error = engine::TransportError::kTimeOut;
  EXPECT_EQ(ReadSignUpAnswer(reply, kPhrase), SignUpOutcome::kConnectionError);
}

}  // namespace
}  // namespace game
