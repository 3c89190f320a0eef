// PBKDF2-HMAC-SHA256 with a per-account salt; the round count is stored so it can rise later.
#include "server/lib/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <stdexcept>
#include <vector>

#include "engine/crypto/digest.h"
#include "server/lib/random_text.h"

namespace server {
namespace {

// HashPasswordDigest draws a fresh salt, derives the hash and joins scheme, round count, salt and
// hash into one text. VerifyPasswordDigest splits that text, repeats the derivation with the
// stored salt and rounds, and compares the results. Because the rounds come from the stored text,
// changing kRounds leaves older entries verifiable.
constexpr int kRounds = 60000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

// Takes the salt as raw bytes, not as the hex that is stored; hashing and verifying must agree on
// this or no password would match.
std::string Derive(std::string_view digest, std::string_view salt, int rounds) {
  std::string out(kHashBytes, '\0');
  const int ok = PKCS5_PBKDF2_HMAC(
      digest.data(), static_cast<int>(digest.size()), reinterpret_cast<const unsigned char*>(salt.data()),
      static_cast<int>(salt.size()), rounds, EVP_sha256(), static_cast<int>(kHashBytes),
      reinterpret_cast<unsigned char*>(out.data()));
  if (ok != 1) throw std::runtime_error("password hashing failed");
  return out;
}

std::vector<std::string_view> SplitDollar(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Empty parts are kept, so "a$$b" gives three parts and a text without a dollar sign gives one.
  for (std::size_t bar = text.find('$'); bar != std::string_view::npos; bar = text.find('$', start)) {
    parts.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool FromHex(std::string_view hex, std::string& bytes) {
  if (hex.size() % 2 != 0) return false;
  bytes.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    // from_chars stops at the first character that is not hex, so "4g" parses as 4 without an
    // error; only the end check refuses it.
    if (error != std::errc() || end != hex.data() + i + 2) return false;
    bytes.push_back(static_cast<char>(value));
  }
  return true;
}

}  // namespace

std::string HashPasswordDigest(std::string_view digest) {
  const std::string salt = RandomBytes(kSaltBytes);
  return "pbkdf2-sha256$" + std::to_string(kRounds) + "$" + engine::crypto::ToLowerHex(salt) + "$" +
         engine::crypto::ToLowerHex(Derive(digest, salt, kRounds));
}

bool VerifyPasswordDigest(std::string_view digest, std::string_view stored) {
  const std::vector<std::string_view> parts = SplitDollar(stored);
  if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
  int rounds = 0;
  auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), rounds);
  std::string salt;
  std::string expected;
  // The size check keeps the fixed-length comparison below inside expected, and a round count
  // below 1 never reaches the derivation.
  if (error != std::errc() || rounds < 1 || !FromHex(parts[2], salt) || !FromHex(parts[3], expected) ||
      expected.size() != kHashBytes) {
    return false;
  }
  const std::string actual = Derive(digest, salt, rounds);
  return CRYPTO_memcmp(actual.data(), expected.data(), kHashBytes) == 0;
}

bool IsPasswordDigestForm(std::string_view digest) {
  if (digest.size() != 32) return false;
  for (char c : digest) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace server
