// Known answers for raw Blowfish ECB (the published Eric Young vectors) and its refusals.
#include "engine/crypto/blowfish.h"

#include <gtest/gtest.h>

#include "engine/crypto/crypto_error.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/test_hex.h"

namespace engine::crypto {
namespace {

using testing::FromHex;

struct Vector {
  const char* key;
  const char* plain;
  const char* cipher;
};

class BlowfishVectors : public ::testing::TestWithParam<Vector> {};

TEST_P(BlowfishVectors, EncryptsAndDecryptsThePublishedBlock) {
  const Vector& v = GetParam();
  const std::string key = FromHex(v.key), plain = FromHex(v.plain);
  EXPECT_EQ(ToLowerHex(BlowfishEcbEncrypt(key, plain)), v.cipher);
  EXPECT_EQ(BlowfishEcbDecrypt(key, FromHex(v.cipher)), plain);
}

INSTANTIATE_TEST_SUITE_P(
    EricYoung, BlowfishVectors,
    ::testing::Values(Vector{"0000000000000000", "0000000000000000", "4ef997456198dd78"},
                      Vector{"ffffffffffffffff", "ffffffffffffffff", "51866fd5b85ecb8a"},
                      Vector{"3000000000000000", "1000000000000001", "7d856f9a613063f2"},
                      Vector{"1111111111111111", "1111111111111111", "2466dd878b963c9d"},
                      Vector{"0123456789abcdef", "1111111111111111", "61f9c3802281b096"},
                      Vector{"1111111111111111", "0123456789abcdef", "7d0cc630afda1ec7"},
                      Vector{"fedcba9876543210", "0123456789abcdef", "0aceab0fc6a0a28d"},
                      Vector{"7ca110454a1a6e57", "01a1d6d039776742", "59c68245eb05282b"},
                      // variable key length set: 1, 16 and 24 bytes of the same key stream
                      Vector{"f0", "fedcba9876543210", "f9ad597c49db005e"},
                      Vector{"f0e1d2c3b4a5968778695a4b3c2d1e0f", "fedcba9876543210", "93142887ee3be15c"},
                      Vector{"f0e1d2c3b4a5968778695a4b3c2d1e0f0011223344556677", "fedcba9876543210",
                             "05044b62fa52d080"}));

TEST(Blowfish, EncryptsEveryBlockOnItsOwn) {
  const std::string key = FromHex("0000000000000000");
  const std::string twoBlocks = BlowfishEcbEncrypt(key, std::string(16, '\0'));
  EXPECT_EQ(ToLowerHex(twoBlocks), "4ef997456198dd784ef997456198dd78");
  EXPECT_EQ(BlowfishEcbEncrypt(key, ""), "");
}

// Runs of blocks are ciphered several at a time: every length, whole groups and the rest, must give what
// the block-at-a-time cipher gives.
TEST(Blowfish, RunsOfBlocksMatchTheCipherOfEachBlock) {
  const BlowfishKey key(FromHex("f0e1d2c3b4a5968778695a4b3c2d1e0f"));
  for (std::size_t blocks = 0; blocks <= 11; ++blocks) {
    SCOPED_TRACE(blocks);
    std::string plain(blocks * 8, '\0');
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 37 + blocks);
    std::string expected = plain;
    for (std::size_t b = 0; b < blocks; ++b) {
      auto* at = reinterpret_cast<unsigned char*>(expected.data() + 8 * b);
      std::uint32_t words[2] = {
          (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) | at[3],
          (std::uint32_t{at[4]} << 24) | (std::uint32_t{at[5]} << 16) | (std::uint32_t{at[6]} << 8) | at[7]};
      key.EncryptBlock(words);
      for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<unsigned char>(words[0] >> (24 - 8 * i));
        at[4 + i] = static_cast<unsigned char>(words[1] >> (24 - 8 * i));
      }
    }
    std::string run = plain;
    key.EncryptBlocks(reinterpret_cast<unsigned char*>(run.data()), run.size());
    EXPECT_EQ(ToLowerHex(run), ToLowerHex(expected));
    key.DecryptBlocks(reinterpret_cast<unsigned char*>(run.data()), run.size());
    EXPECT_EQ(run, plain);
  }
}

TEST(Blowfish, RefusesPartBlocksAndBadKeys) {
  EXPECT_THROW(BlowfishEcbEncrypt("key", "1234567"), CryptoError);
  EXPECT_THROW(BlowfishEcbDecrypt("key", "123456789"), CryptoError);
  EXPECT_THROW(BlowfishEcbEncrypt("", "12345678"), CryptoError);
  EXPECT_THROW(BlowfishEcbEncrypt(std::string(73, 'k'), "12345678"), CryptoError);
  EXPECT_NO_THROW(BlowfishEcbEncrypt(std::string(72, 'k'), "12345678"));
}

}  // namespace
}  // namespace engine::crypto
