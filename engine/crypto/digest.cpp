// Digests through OpenSSL's one-shot EVP_Digest.
#include "engine/crypto/digest.h"

#include <openssl/evp.h>

#include "engine/crypto/crypto_error.h"

namespace engine::crypto {
namespace {

// Hashes bytes through one shared helper and spells the result as hex where asked. The helper
// turns a null algorithm or a failed call into CryptoError, and builds its result from the
// reported size, so zero bytes inside a digest do not cut it short.
std::string Digest(const EVP_MD* md, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (md == nullptr || EVP_Digest(data.data(), data.size(), out, &size, md, nullptr) != 1) {
    throw CryptoError("digest failed");
  }
  return std::string(reinterpret_cast<const char*>(out), size);
}

}  // namespace

std::string ToLowerHex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // Without the cast a signed char above 127 would shift to a negative index. 0xA5 gives 'a',
    // then '5'.
    const auto b = static_cast<unsigned char>(c);
    hex.push_back(kHex[b >> 4]);
    hex.push_back(kHex[b & 0x0F]);
  }
  return hex;
}

std::string Sha256(std::string_view data) {
  return Digest(EVP_sha256(), data);
}

std::string Sha256Hex(std::string_view data) {
  return ToLowerHex(Sha256(data));
}

std::string Md5Hex(std::string_view data) {
  return ToLowerHex(Digest(EVP_md5(), data));
}

}  // namespace engine::crypto
