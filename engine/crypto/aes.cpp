// AES-256-CBC through OpenSSL's EVP interface; buffers are wiped before a failure leaves.
#include "engine/crypto/aes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

#include "engine/crypto/crypto_error.h"

namespace engine::crypto {
namespace {

// Encryption and decryption share Run, which checks the sizes, sets up a cipher context, writes
// the update and final steps into one buffer and trims it to the bytes produced. Bad sizes and
// OpenSSL failures leave as CryptoError.
constexpr std::size_t kBlock = 16;

// Frees the context on every way out of Run, including the throws.
struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

const unsigned char* Bytes(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

std::string Run(std::string_view key32, std::string_view iv16, std::string_view input, bool encrypt) {
  if (key32.size() != 32) throw CryptoError("AES-256 key must be 32 bytes");
  if (iv16.size() != kBlock) throw CryptoError("AES IV must be 16 bytes");
  // Padding adds 1 to 16 bytes, so plain text of any length will do (0 or 15 bytes give 16, 16
  // give 32), but cipher text is never empty.
  if (!encrypt && (input.empty() || input.size() % kBlock != 0)) {
    throw CryptoError("AES cipher text is not a whole number of blocks");
  }
  std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key32), Bytes(iv16),
                                encrypt ? 1 : 0) != 1) {
    throw CryptoError("AES cipher could not be set up");
  }
  // The spare block leaves room for that padding.
  std::string out(input.size() + kBlock, '\0');
  auto* raw = reinterpret_cast<unsigned char*>(out.data());
  int written = 0, last = 0;
  // The final step writes behind the update's output and, when decrypting, checks the padding.
  const bool ok =
      EVP_CipherUpdate(ctx.get(), raw, &written, Bytes(input), static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(ctx.get(), raw + written, &last) == 1;
  if (!ok) {
    // The update may already have written plain text before the padding is rejected.
    OPENSSL_cleanse(out.data(), out.size());
    throw CryptoError(encrypt ? "AES encryption failed" : "AES cipher text has bad padding (wrong key?)");
  }
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view key32, std::string_view iv16, std::string_view plain) {
  return Run(key32, iv16, plain, true);
}

std::string AesCbcDecrypt(std::string_view key32, std::string_view iv16, std::string_view cipher) {
  return Run(key32, iv16, cipher, false);
}

}  // namespace engine::crypto
