// AES-256-CBC against NIST SP 800-38A (F.2.5/F.2.6) and its refusals of broken cipher texts.
#include "engine/crypto/aes.h"

#include <gtest/gtest.h>

#include "engine/crypto/crypto_error.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/test_hex.h"

namespace engine::crypto {
namespace {

using testing::FromHex;

const std::string kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const std::string kCipherHex =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(AesCbc, MatchesTheNistVectorAndAddsOnePaddingBlock) {
  const std::string cipher = AesCbcEncrypt(kKey, kIv, kPlain);
  ASSERT_EQ(cipher.size(), kPlain.size() + 16);
  EXPECT_EQ(ToLowerHex(cipher.substr(0, kPlain.size())), kCipherHex);
  EXPECT_EQ(AesCbcDecrypt(kKey, kIv, cipher), kPlain);
}

TEST(AesCbc, RoundTripsEveryPaddingLength) {
  for (std::size_t size = 0; size <= 33; ++size) {
    const std::string plain(size, 'x');
    const std::string cipher = AesCbcEncrypt(kKey, kIv, plain);
    EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16);
    EXPECT_EQ(AesCbcDecrypt(kKey, kIv, cipher), plain);
  }
}

TEST(AesCbc, RefusesBrokenCipherTextsWithoutPartialText) {
  const std::string cipher = AesCbcEncrypt(kKey, kIv, "log-in data");
  std::string wrongKey = kKey;
  wrongKey[0] ^= 1;
  EXPECT_THROW(AesCbcDecrypt(kKey, kIv, ""), CryptoError);
  EXPECT_THROW(AesCbcDecrypt(kKey, kIv, cipher.substr(0, 15)), CryptoError);
  EXPECT_THROW(AesCbcDecrypt(kKey, kIv, cipher + "x"), CryptoError);
  EXPECT_THROW(AesCbcDecrypt(kKey, kIv, FromHex(kCipherHex)), CryptoError) << "last block holds no padding";
  // A wrong key almost always leaves bad padding; this key and text are known to.
  EXPECT_THROW(AesCbcDecrypt(wrongKey, kIv, cipher), CryptoError);
}

TEST(AesCbc, RefusesKeysAndIvsOfTheWrongSize) {
  EXPECT_THROW(AesCbcEncrypt(kKey.substr(0, 16), kIv, "x"), CryptoError);
  EXPECT_THROW(AesCbcEncrypt(kKey, kIv.substr(0, 8), "x"), CryptoError);
  EXPECT_THROW(AesCbcDecrypt(kKey + "x", kIv, std::string(16, '\0')), CryptoError);
}

}  // namespace
}  // namespace engine::crypto
