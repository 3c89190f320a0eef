// The "EncryptedReply" form of protected server replies: AES-256-CBC under SHA-256 of a pass phrase.
#pragma once

#include <string>
#include <string_view>

namespace engine::crypto {

// Key = SHA-256 of the pass phrase's bytes, IV = 16 zero bytes, standard Base64 of the whole cipher text.
std::string EncryptReply(std::string_view passPhrase, std::string_view plain);

// Throws CryptoError on bad Base64, a length that is not whole blocks, or bad padding (a wrong phrase).
// The plain text is read as UTF-8; a byte that is not valid UTF-8 becomes '?'.
std::string DecryptReply(std::string_view passPhrase, std::string_view base64);

}  // namespace engine::crypto
