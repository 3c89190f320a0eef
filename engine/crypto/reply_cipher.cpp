// EncryptedReply: the key and IV are built anew for every reply, as every reader does.
#include "engine/crypto/reply_cipher.h"

#include <openssl/crypto.h>

#include "engine/crypto/aes.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/utf8_bytes.h"

namespace engine::crypto {
namespace {

const std::string kZeroIv(16, '\0');

// Holds the derived key and wipes it when the call ends, whichever way it ends.
class ReplyKey {
 public:
  explicit ReplyKey(std::string_view passPhrase) : key_(Sha256(passPhrase)) {}
  ~ReplyKey() { OPENSSL_cleanse(key_.data(), key_.size()); }
  ReplyKey(const ReplyKey&) = delete;
  ReplyKey& operator=(const ReplyKey&) = delete;
  const std::string& Bytes() const { return key_; }

 private:
  std::string key_;
};

}  // namespace

std::string EncryptReply(std::string_view passPhrase, std::string_view plain) {
  const ReplyKey key(passPhrase);
  return Base64Encode(AesCbcEncrypt(key.Bytes(), kZeroIv, plain));
}

std::string DecryptReply(std::string_view passPhrase, std::string_view base64) {
  const std::optional<std::string> cipher = Base64Decode(base64);
  if (!cipher) throw CryptoError("encrypted reply is not Base64");
  const ReplyKey key(passPhrase);
  return Utf8OrQuestionMarks(AesCbcDecrypt(key.Bytes(), kZeroIv, *cipher));
}

}  // namespace engine::crypto
