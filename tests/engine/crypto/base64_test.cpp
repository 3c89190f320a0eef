// Base64 against the RFC 4648 test vectors and malformed texts.
#include "engine/crypto/base64.h"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

struct Base64Case {
  const char* bytes;
  const char* text;
};

class Base64Vectors : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Vectors, EncodesAndDecodes) {
  EXPECT_EQ(Base64Encode(GetParam().bytes), GetParam().text);
  EXPECT_EQ(Base64Decode(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                           Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                           Base64Case{"foob", "Zm9vYg=="}, Base64Case{"fooba", "Zm9vYmE="},
                                           Base64Case{"foobar", "Zm9vYmFy"}));

TEST(Base64, CarriesEveryByteValue) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string text = Base64Encode(all);
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('/'), std::string::npos);
  EXPECT_EQ(Base64Decode(text), all);
}

TEST(Base64, RejectsMalformedText) {
  for (const char* bad :
       {"Zg=", "Zg", "Z", "Zm9v!", "Zg==Zg==", "Z===", "====", "Zm-v", "Zm_v", "Error", "Zg=a"}) {
    EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
  }
}

TEST(Base64, SkipsLineBreaksAndBlanks) {
  EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy "), "foobar");
}

}  // namespace
}  // namespace engine::crypto
