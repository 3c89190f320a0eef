// Reply decryption as every reply reader uses it, and the failure that callers now catch.
#include "game/core/state/morvel_crypto.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/reply_cipher.h"

namespace game::MorvelCrypto {
namespace {

const std::string kPhrase = "phReplyDev1";
// Built by count, because a text literal of zero bytes would end at the first one and give an
// empty string.
const std::string kZeroIv(16, '\0');

TEST(MorvelCrypto, DecryptsWhatTheServerEncrypts) {
  // Encrypts through one interface and decrypts through the other, so both must derive the key as
  // the SHA-256 of the phrase.
  const std::string reply = engine::crypto::EncryptReply(kPhrase, "ID:1234|Estado:1|data:abc");
  EXPECT_EQ(Crypto::DecryptString(reply, engine::crypto::Sha256(kPhrase), kZeroIv),
            "ID:1234|Estado:1|data:abc");
  // Comparing the encrypted texts requires the same input to give the same output. A random start
  // value per message would break this.
  EXPECT_EQ(Crypto::EncryptString("token", engine::crypto::Sha256(kPhrase), kZeroIv),
            engine::crypto::EncryptReply(kPhrase, "token"));
}

TEST(MorvelCrypto, BadRepliesRaiseAnErrorCallersCanCatch) {
  const std::string key = engine::crypto::Sha256(kPhrase);
  const std::string wrongPhrase = engine::crypto::EncryptReply("phOtherDev2", "Estado:1");
  // Plain error texts, an empty reply and a well-formed reply under another phrase must all raise,
  // so none of them comes back as garbage text.
  for (const std::string& bad :
       {std::string("Error"), std::string(""), std::string("Ocurrio un error"), wrongPhrase}) {
    EXPECT_THROW(Crypto::DecryptString(bad, key, kZeroIv), engine::crypto::CryptoError) << bad;
  }
}

TEST(MorvelCrypto, TryDecryptReplyGivesNothingAndLogsNoBody) {
  engine::LogCapture log;
  // Wraps the raising call: a failure gives no value and one log line, which must not quote the
  // reply.
  EXPECT_EQ(TryDecryptReply("Login fallido", kPhrase), std::nullopt);
  EXPECT_EQ(log.Count("did not decrypt"), 1);
  EXPECT_FALSE(log.Contains("Login fallido"));
  EXPECT_EQ(TryDecryptReply(engine::crypto::EncryptReply(kPhrase, "tok"), kPhrase), "tok");
}

}  // namespace
}  // namespace game::MorvelCrypto
