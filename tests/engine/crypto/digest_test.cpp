// SHA-256 (FIPS 180-2 examples) and MD5 (RFC 1321 suite) known answers.
#include "engine/crypto/digest.h"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

struct DigestCase {
  std::string input;
  const char* hex;
};

class Sha256Vectors : public ::testing::TestWithParam<DigestCase> {};
class Md5Vectors : public ::testing::TestWithParam<DigestCase> {};

TEST_P(Sha256Vectors, GivesThePublishedDigest) {
  EXPECT_EQ(Sha256Hex(GetParam().input), GetParam().hex);
  EXPECT_EQ(Sha256(GetParam().input).size(), 32u);
}

TEST_P(Md5Vectors, GivesThePublishedDigest) {
  EXPECT_EQ(Md5Hex(GetParam().input), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(
    Fips, Sha256Vectors,
    ::testing::Values(DigestCase{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                      DigestCase{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                      DigestCase{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                                 "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"}));

INSTANTIATE_TEST_SUITE_P(Rfc1321, Md5Vectors,
                         ::testing::Values(DigestCase{"", "d41d8cd98f00b204e9800998ecf8427e"},
                                           DigestCase{"a", "0cc175b9c0f1b6a831c399e269772661"},
                                           DigestCase{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                                           DigestCase{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                                           DigestCase{"abcdefghijklmnopqrstuvwxyz",
                                                      "c3fcd3d76192e4007dfb496cca67e13b"}));

TEST(Md5Hex, HashesTheUtf8BytesOfNonAsciiText) {
  // "é" is C3 A9; the '?' form would hash to MD5("?").
  EXPECT_EQ(Md5Hex("\xc3\xa9"), Md5Hex(std::string("\xc3\xa9")));
  EXPECT_NE(Md5Hex("\xc3\xa9"), Md5Hex("?"));
  EXPECT_EQ(Md5Hex("\xc3\xa9").size(), 32u);
}

TEST(ToLowerHex, KeepsLeadingZeros) {
  EXPECT_EQ(ToLowerHex(std::string("\x00\x0f\xa0", 3)), "000fa0");
}

}  // namespace
}  // namespace engine::crypto
