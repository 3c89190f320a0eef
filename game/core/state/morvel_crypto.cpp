// Reply ciphers of the game on the engine's AES and Base64.
#include "game/core/state/morvel_crypto.h"

#include "engine/base/log.h"
#include "engine/crypto/aes.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/reply_cipher.h"
#include "engine/crypto/utf8_bytes.h"

namespace game::MorvelCrypto {

// Turns Base64 reply text into UTF-8 text and back with a caller-supplied key and IV, or from a
// pass phrase alone. The first pair lets CryptoError reach the caller, while TryDecryptReply turns
// it into nullopt.
std::string Crypto::DecryptString(std::string_view cipherText, std::string_view key, std::string_view iv) {
  const std::optional<std::string> cipher = engine::crypto::Base64Decode(cipherText);
  // Base64Decode reports bad text as an empty optional; throwing here gives callers one error type
  // for each kind of bad reply.
  if (!cipher) throw engine::crypto::CryptoError("encrypted reply is not Base64");
  return engine::crypto::Utf8OrQuestionMarks(engine::crypto::AesCbcDecrypt(key, iv, *cipher));
}

std::string Crypto::EncryptString(std::string_view plainText, std::string_view key, std::string_view iv) {
  return engine::crypto::Base64Encode(engine::crypto::AesCbcEncrypt(key, iv, plainText));
}

std::optional<std::string> TryDecryptReply(std::string_view cipherText, std::string_view passPhrase) {
  try {
    return engine::crypto::DecryptReply(passPhrase, cipherText);
  } catch (const engine::crypto::CryptoError& e) {
    // Only CryptoError is caught; other exceptions, such as std::bad_alloc, pass through.
    engine::Log::Warning(std::string("server reply did not decrypt: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace game::MorvelCrypto
