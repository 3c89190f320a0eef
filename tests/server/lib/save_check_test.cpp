// The upload check reads the hex and deciphers it in one pass of its own: the same text the game's reader
// gives, and no text from what is not hex.
#include "server/lib/save_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/crypto/hex_text.h"

namespace server {
namespace {

constexpr std::string_view kKey = "save-check-key16";

// A long text with `insert` written every `step` bytes, so some land across every block's edge.
std::string Spread(std::size_t size, std::string_view insert, std::size_t step) {
  std::string text;
  while (text.size() < size) {
    text += std::string(step, 'a' + static_cast<char>(text.size() % 26));
    text += insert;
  }
  return text;
}

TEST(SaveCheckTest, TheDecipherReadsAsTheGamesReader) {
  struct Case {
    const char* what;
    std::string plain;
  };
  const Case cases[] = {
      {"short", "{\"username\":\"pia\"}"},
      {"a length that is no whole block", std::string(300'001, 'q')},
      {"two-byte letters across the edges", Spread(300'000, "\xC3\xB1", 7)},
      {"three- and four-byte letters", Spread(300'000, "\xE2\x82\xAC\xF0\x9F\x90\xB6", 13)},
      {"NULs inside", Spread(200'000, std::string("\0\0x", 3), 5)},
      {"bytes outside UTF-8", Spread(200'000, "\xFF\xC3", 11)},
  };
  for (const Case& test : cases) {
    const std::string hex = engine::crypto::EncryptHexText(kKey, test.plain);
    EXPECT_EQ(DecipherSaveText(kKey, hex).value_or("-"), engine::crypto::DecryptHexText(kKey, hex))
        << test.what;
    std::string upper = hex;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(DecipherSaveText(kKey, upper).value_or("-"), engine::crypto::DecryptHexText(kKey, hex))
        << test.what;
  }
}

TEST(SaveCheckTest, OnlyEvenLengthHexIsDeciphered) {
  const std::string hex = engine::crypto::EncryptHexText(kKey, std::string(1000, 'q'));
  for (const std::size_t at : {std::size_t{0}, std::size_t{777}, hex.size() - 1}) {
    for (const char wrong : {'g', 'G', ' ', '\0', '\xC3'}) {
      std::string broken = hex;
      broken[at] = wrong;
      EXPECT_FALSE(DecipherSaveText(kKey, broken)) << at << " " << static_cast<int>(wrong);
      EXPECT_EQ(CheckSaveText(broken, kKey, "pia"), SaveCheck::kNotHex);
    }
  }
  EXPECT_FALSE(DecipherSaveText(kKey, hex.substr(1)));
  EXPECT_TRUE(DecipherSaveText(kKey, ""));
}

TEST(SaveCheckTest, ALongSaveIsCheckedWhole) {
  const std::string owned = "{\"username\":\"pia\",\"pad\":\"" + std::string(400'000, 'p') + "\"}";
  EXPECT_EQ(CheckSaveText(engine::crypto::EncryptHexText(kKey, owned), kKey, "pia"), SaveCheck::kValid);
  std::string broken = owned;
  broken[300'000] = '"';  // a string ends in the last part, and the rest is no JSON
  EXPECT_EQ(CheckSaveText(engine::crypto::EncryptHexText(kKey, broken), kKey, "pia"), SaveCheck::kNotJson);
  const std::string other = "{\"pad\":\"" + std::string(400'000, 'p') + "\",\"username\":\"quinn\"}";
  EXPECT_EQ(CheckSaveText(engine::crypto::EncryptHexText(kKey, other), kKey, "pia"), SaveCheck::kWrongOwner);
}

// The check on the threads beside an upload gives the verdict of the check run in place, fault or not.
TEST(SaveCheckTest, TheCheckBesideTheCallerGivesTheSameVerdict) {
  const std::string pad(300'000, 'p');
  struct Case {
    const char* what;
    std::string text;
    std::string_view account;
  };
  const std::string valid =
      engine::crypto::EncryptHexText(kKey, "{\"username\":\"pia\",\"pad\":\"" + pad + "\"}");
  std::string notHexAtTheEnd = valid;
  notHexAtTheEnd[valid.size() - 3] = 'x';
  const Case cases[] = {
      {"valid", valid, "pia"},
      {"another owner", valid, "quinn"},
      {"not hex at the end", notHexAtTheEnd, "pia"},
      {"odd length", valid.substr(1), "pia"},
      {"empty", "", "pia"},
      {"too large", std::string(kMaxSaveTextBytes + 2, '0'), "pia"},
      {"not JSON", engine::crypto::EncryptHexText(kKey, "{\"username\":\"pia\",\"pad\":\"" + pad), "pia"},
      {"too deep",
       engine::crypto::EncryptHexText(
           kKey, "{\"username\":\"pia\",\"a\":" + std::string(600, '[') + std::string(600, ']') + "}"),
       "pia"},
  };
  SaveCheckThreads threads(3);
  for (const Case& test : cases) {
    SaveCheckInFlight check = threads.Start(test.text, kKey, test.account);
    EXPECT_EQ(check.Verdict(), CheckSaveText(test.text, kKey, test.account)) << test.what;
  }
  // Checks dropped unasked are waited for before the texts they read go.
  for (int i = 0; i < 8; ++i) {
    const std::string text = valid;
    const SaveCheckInFlight dropped = threads.Start(text, kKey, "pia");
  }
}

}  // namespace
}  // namespace server
