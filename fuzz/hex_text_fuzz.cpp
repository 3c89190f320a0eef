// The "Blowfish hex text" reader never fails on the text: its result is UTF-8 without NUL and encrypts back
// to a text that decrypts to it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/utf8_check.h"
#include "engine/crypto/hex_text.h"

namespace {
constexpr std::string_view kKey = "fuzz-Data#Key-01";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view hex(reinterpret_cast<const char*>(data), size);
  const std::string plain = engine::crypto::DecryptHexText(kKey, hex);
  if (plain.find('\0') != std::string::npos || engine::ReplaceInvalidUtf8(plain, "?") != plain) std::abort();
  if (engine::crypto::DecryptHexText(kKey, engine::crypto::EncryptHexText(kKey, plain)) != plain)
    std::abort();
  return 0;
}
