// Blowfish ECB over OpenSSL's low-level cipher, which needs no legacy provider.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "engine/crypto/blowfish.h"

#include <openssl/blowfish.h>
#include <openssl/crypto.h>

#include "engine/crypto/crypto_error.h"

namespace engine::crypto {
namespace {

using Word = BF_LONG;  // a macro in the OpenSSL header

constexpr std::size_t kBlock = 8;
constexpr std::size_t kMaxKeyBytes = (BF_ROUNDS + 2) * 4;

void CheckWholeBlocks(std::size_t size) {
  if (size % kBlock != 0) throw CryptoError("Blowfish data is not a whole number of 8-byte blocks");
}

// Blocks are two 32-bit words, most significant byte first.
inline Word ReadWord(const unsigned char* p) {
  return (Word{p[0]} << 24) | (Word{p[1]} << 16) | (Word{p[2]} << 8) | Word{p[3]};
}

inline void WriteWord(unsigned char* p, Word w) {
  p[0] = static_cast<unsigned char>(w >> 24);
  p[1] = static_cast<unsigned char>(w >> 16);
  p[2] = static_cast<unsigned char>(w >> 8);
  p[3] = static_cast<unsigned char>(w);
}

template <void (*Cipher)(BF_LONG*, const BF_KEY*)>
void RunBlocks(const BF_KEY& key, unsigned char* bytes, std::size_t size) {
  CheckWholeBlocks(size);
  for (std::size_t i = 0; i < size; i += kBlock) {
    Word words[2] = {ReadWord(bytes + i), ReadWord(bytes + i + 4)};
    Cipher(words, &key);
    WriteWord(bytes + i, words[0]);
    WriteWord(bytes + i + 4, words[1]);
  }
}

std::string Run(std::string_view key, std::string_view data, bool encrypt) {
  CheckWholeBlocks(data.size());
  BlowfishKey schedule(key);
  std::string out(data);
  auto* bytes = reinterpret_cast<unsigned char*>(out.data());
  if (encrypt) {
    schedule.EncryptBlocks(bytes, out.size());
  } else {
    schedule.DecryptBlocks(bytes, out.size());
  }
  return out;
}

}  // namespace

struct BlowfishKey::Schedule {
  BF_KEY key;
};

BlowfishKey::BlowfishKey(std::string_view key) : schedule_(new Schedule) {
  if (key.empty() || key.size() > kMaxKeyBytes) {
    delete schedule_;
    throw CryptoError("Blowfish key must be 1 to 72 bytes");
  }
  BF_set_key(&schedule_->key, static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(key.data()));
}

BlowfishKey::~BlowfishKey() {
  OPENSSL_cleanse(schedule_, sizeof(Schedule));
  delete schedule_;
}

static_assert(sizeof(Word) == sizeof(std::uint32_t));

void BlowfishKey::EncryptBlock(std::uint32_t words[2]) const {
  BF_encrypt(reinterpret_cast<Word*>(words), &schedule_->key);
}

void BlowfishKey::DecryptBlock(std::uint32_t words[2]) const {
  BF_decrypt(reinterpret_cast<Word*>(words), &schedule_->key);
}

void BlowfishKey::EncryptBlocks(unsigned char* bytes, std::size_t size) const {
  RunBlocks<BF_encrypt>(schedule_->key, bytes, size);
}

void BlowfishKey::DecryptBlocks(unsigned char* bytes, std::size_t size) const {
  RunBlocks<BF_decrypt>(schedule_->key, bytes, size);
}

std::string BlowfishEcbEncrypt(std::string_view key, std::string_view data) {
  return Run(key, data, true);
}

std::string BlowfishEcbDecrypt(std::string_view key, std::string_view data) {
  return Run(key, data, false);
}

}  // namespace engine::crypto
