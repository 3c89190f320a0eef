// AES-256 in CBC mode with PKCS#7 padding.
#pragma once

#include <string>
#include <string_view>

namespace engine::crypto {

// key32 must be 32 bytes and iv16 16 bytes, else CryptoError.
std::string AesCbcEncrypt(std::string_view key32, std::string_view iv16, std::string_view plain);

// Throws CryptoError (never returns partial text) when the cipher text is not whole blocks (the empty
// text included) or its padding is wrong.
std::string AesCbcDecrypt(std::string_view key32, std::string_view iv16, std::string_view cipher);

}  // namespace engine::crypto
