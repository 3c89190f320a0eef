// Protected replies: a garbled one is a CryptoError; a UTF-8 text encrypts to a reply that decrypts to it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/utf8_check.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/reply_cipher.h"

namespace {
constexpr std::string_view kPhrase = "fuzzReply1";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    engine::crypto::DecryptReply(kPhrase, bytes);
  } catch (const engine::crypto::CryptoError&) {
  }
  if (engine::ReplaceInvalidUtf8(bytes, "?") == bytes &&
      engine::crypto::DecryptReply(kPhrase, engine::crypto::EncryptReply(kPhrase, bytes)) != bytes)
    std::abort();
  return 0;
}
