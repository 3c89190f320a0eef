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

// The round function over the key's four S-boxes.
inline Word Mix(const Word* s, Word x) {
  return ((s[x >> 24] + s[0x100 + ((x >> 16) & 0xff)]) ^ s[0x200 + ((x >> 8) & 0xff)]) +
         s[0x300 + (x & 0xff)];
}

// N blocks side by side: each round waits on table loads of the one before, so one block alone leaves
// the processor idle most of the time; independent ECB blocks fill that time. Same rounds as BF_encrypt.
// The inner loops are unrolled so the blocks' words stay in registers.
template <int N>
void EncryptGroup(const BF_KEY& key, unsigned char* bytes) {
  const Word* p = key.P;
  const Word* s = key.S;
  Word l[N], r[N];
  for (int n = 0; n < N; ++n) l[n] = ReadWord(bytes + 8 * n) ^ p[0], r[n] = ReadWord(bytes + 8 * n + 4);
  for (int i = 1; i < BF_ROUNDS; i += 2) {
#pragma GCC unroll 8
    for (int n = 0; n < N; ++n) r[n] ^= p[i] ^ Mix(s, l[n]);
#pragma GCC unroll 8
    for (int n = 0; n < N; ++n) l[n] ^= p[i + 1] ^ Mix(s, r[n]);
  }
  for (int n = 0; n < N; ++n) {
    WriteWord(bytes + 8 * n, r[n] ^ p[BF_ROUNDS + 1]);
    WriteWord(bytes + 8 * n + 4, l[n]);
  }
}

template <int N>
void DecryptGroup(const BF_KEY& key, unsigned char* bytes) {
  const Word* p = key.P;
  const Word* s = key.S;
  Word l[N], r[N];
  for (int n = 0; n < N; ++n)
    l[n] = ReadWord(bytes + 8 * n) ^ p[BF_ROUNDS + 1], r[n] = ReadWord(bytes + 8 * n + 4);
  for (int i = BF_ROUNDS; i > 1; i -= 2) {
#pragma GCC unroll 8
    for (int n = 0; n < N; ++n) r[n] ^= p[i] ^ Mix(s, l[n]);
#pragma GCC unroll 8
    for (int n = 0; n < N; ++n) l[n] ^= p[i - 1] ^ Mix(s, r[n]);
  }
  for (int n = 0; n < N; ++n) {
    WriteWord(bytes + 8 * n, r[n] ^ p[0]);
    WriteWord(bytes + 8 * n + 4, l[n]);
  }
}

constexpr std::size_t kGroup = 8;

template <void (*Group)(const BF_KEY&, unsigned char*), void (*Single)(const BF_KEY&, unsigned char*)>
void RunBlocks(const BF_KEY& key, unsigned char* bytes, std::size_t size) {
  CheckWholeBlocks(size);
  std::size_t i = 0;
  for (; i + kGroup * kBlock <= size; i += kGroup * kBlock) Group(key, bytes + i);
  for (; i < size; i += kBlock) Single(key, bytes + i);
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
  RunBlocks<EncryptGroup<kGroup>, EncryptGroup<1>>(schedule_->key, bytes, size);
}

void BlowfishKey::DecryptBlocks(unsigned char* bytes, std::size_t size) const {
  RunBlocks<DecryptGroup<kGroup>, DecryptGroup<1>>(schedule_->key, bytes, size);
}

std::string BlowfishEcbEncrypt(std::string_view key, std::string_view data) {
  return Run(key, data, true);
}

std::string BlowfishEcbDecrypt(std::string_view key, std::string_view data) {
  return Run(key, data, false);
}

}  // namespace engine::crypto
