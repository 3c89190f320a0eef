// The EncryptedReply form: the server's encryption reads back, and every broken reply raises CryptoError.
#include "engine/crypto/reply_cipher.h"

#include <gtest/gtest.h>

#include "engine/crypto/aes.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/digest.h"

namespace engine::crypto {
namespace {

// Pins the reply format as Base64 over AES-CBC, with the SHA-256 of a phrase as key and a zero IV,
// by rebuilding it from those primitives. Round trips then cover empty, nested and UTF-8 texts,
// and damaged replies must throw.
const std::string kPhrase = "devPhrase01";

TEST(ReplyCipher, IsAesUnderTheSha256OfThePhraseWithAZeroIv) {
  const std::string reply = EncryptReply(kPhrase, "Estado:1|Llave:abc");
  const std::string expected =
      Base64Encode(AesCbcEncrypt(Sha256(kPhrase), std::string(16, '\0'), "Estado:1|Llave:abc"));
  EXPECT_EQ(reply, expected);
  EXPECT_EQ(DecryptReply(kPhrase, reply), "Estado:1|Llave:abc");
}

TEST(ReplyCipher, EmptyPlainTextIsOneWholePaddingBlock) {
  const std::string reply = EncryptReply(kPhrase, "");
  // Padding turns zero bytes into 16, and Base64 writes 16 bytes as 24 characters.
  EXPECT_EQ(reply.size(), 24u);
  EXPECT_EQ(DecryptReply(kPhrase, reply), "");
}

TEST(ReplyCipher, NestedReplyInsideARecordReadsUnderTheSamePhrase) {
  const std::string inner = EncryptReply(kPhrase, "token123");
  const std::string outer = EncryptReply(kPhrase, "Estado:ok|Llave:" + inner);
  const std::string record = DecryptReply(kPhrase, outer);
  // The 6 skips the length of "Llave:", leaving the inner Base64 text up to the end.
  EXPECT_EQ(DecryptReply(kPhrase, record.substr(record.find("Llave:") + 6)), "token123");
}

TEST(ReplyCipher, KeepsUtf8Text) {
  EXPECT_EQ(DecryptReply(kPhrase, EncryptReply(kPhrase, "msg:مرحبا")), "msg:مرحبا");
}

TEST(ReplyCipher, BrokenRepliesRaise) {
  const std::string good = EncryptReply(kPhrase, "Estado:1");
  // Cutting four characters from a 24-character reply leaves 15 bytes, which is no whole AES
  // block.
  for (const std::string& bad : {std::string(""), std::string("Error"), std::string("Login fallido"),
                                 good.substr(0, good.size() - 4), std::string("Zm9vYmFy")}) {
    EXPECT_THROW(DecryptReply(kPhrase, bad), CryptoError) << bad;
  }
  EXPECT_THROW(DecryptReply("otherPhrase", good), CryptoError);
}

}  // namespace
}  // namespace engine::crypto
