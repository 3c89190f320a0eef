// The server's protected replies (EncryptedReply): AES-256-CBC with a SHA-256 key, as Base64 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::MorvelCrypto {

struct Crypto {
  // Throws engine::crypto::CryptoError when cipherText is not Base64, not whole blocks, or badly padded
  // (a wrong pass phrase); never returns partial text.
  static std::string DecryptString(std::string_view cipherText, std::string_view key, std::string_view iv);
  static std::string EncryptString(std::string_view plainText, std::string_view key, std::string_view iv);
};

// The form every reply reader uses: key = SHA-256 of the pass phrase, IV of 16 zero bytes, both built
// anew for the call. A reply that does not decrypt is logged (without its body) and gives nullopt, so
// the caller takes its failure branch instead of leaving the screen stuck.
std::optional<std::string> TryDecryptReply(std::string_view cipherText, std::string_view passPhrase);

}  // namespace game::MorvelCrypto
