// The Blowfish hex text form: known answers, its edge cases as one table, and lenient reading.
#include "engine/crypto/hex_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/crypto/blowfish.h"
#include "engine/crypto/crypto_error.h"

namespace engine::crypto {
namespace {

// Checks the Blowfish hex text form from several sides: fixed known answers, a table of edge
// cases, a lenient reading that accepts malformed digits, and a strict reading that returns no
// value for them. Texts go through EncryptHexText and come back through DecryptHexText or
// DecryptStrictHexText, mostly under this one key. The lenient reading takes the key as text,
// while the strict one takes a prepared BlowfishKey and, optionally, a runner that decides how its
// parts are executed.
const std::string kKey = "0123456789ABCDEF";

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char may hold.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

TEST(HexText, MatchesTheRawCipherWithZeroFill) {
  // Eight characters fill one 8-byte block exactly, so the result is 16 digits with no padding
  // block. The ninth character below starts a second block filled up with zero bytes, giving 32
  // digits.
  EXPECT_EQ(EncryptHexText(kKey, "abcdefgh"), "0635138ea46c3a91");
  EXPECT_EQ(EncryptHexText(kKey, "abcdefghi"), "0635138ea46c3a91c787787db9b2f408");
  EXPECT_EQ(EncryptHexText(kKey, R"({"username":"ana"})"),
            "c91adacf086f40b8b1803e63eaf682975290eeab9c9d51d4");
  EXPECT_EQ(DecryptHexText(kKey, "c91adacf086f40b8b1803e63eaf682975290eeab9c9d51d4"),
            R"({"username":"ana"})");
}

struct EdgeCase {
  const char* name;
  std::string plain;
  std::size_t hexDigits;  // length of the encrypted form
  // Differs from plain where the form loses something: NUL bytes vanish and stray bytes turn into
  // '?'.
  std::string readBack;
};

class HexTextEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(HexTextEdges, EncryptsToTheRightLengthAndReadsBack) {
  const EdgeCase& c = GetParam();
  const std::string hex = EncryptHexText(kKey, c.plain);
  EXPECT_EQ(hex.size(), c.hexDigits);
  // Encryption must write lower-case digits only; the upper-case spelling is made by the test
  // itself.
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(DecryptHexText(kKey, hex), c.readBack);
  EXPECT_EQ(DecryptHexText(kKey, Upper(hex)), c.readBack) << "upper-case digits read alike";
}

using namespace std::string_literals;

// Digits count UTF-8 bytes, not characters: four Chinese characters take 12 bytes, filled to 16,
// hence 32 digits. The s suffix keeps NULs inside a literal, which would otherwise end at the
// first one.
INSTANTIATE_TEST_SUITE_P(Table, HexTextEdges,
                         ::testing::Values(EdgeCase{"Empty", "", 0, ""},
                                           EdgeCase{"EightCharsNoFill", "12345678", 16, "12345678"},
                                           EdgeCase{"NineCharsOneFillBlock", "123456789", 32, "123456789"},
                                           EdgeCase{"TrailingNulsAreLost", "ab\0\0"s, 16, "ab"},
                                           EdgeCase{"MiddleNulsAreLost", "a\0b\0c"s, 16, "abc"},
                                           // UTF-8 kept both ways (the old ASCII form turned these into '?')
                                           EdgeCase{"ArabicNameSurvives", "اسم", 16, "اسم"},
                                           EdgeCase{"ChineseNameSurvives", "名字名字", 32, "名字名字"},
                                           EdgeCase{"StrayByteBecomesQuestionMark", "a\xffz", 16, "a?z"},
                                           EdgeCase{"JsonSaveText", R"({"username":"ana","Color":3})", 64,
                                                    R"({"username":"ana","Color":3})"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(HexText, OddLengthReadsAsIfTheLastDigitWereAbsent) {
  const std::string hex = EncryptHexText(kKey, "pethouse");
  // Sixteen digits plus one make 17, and the unpaired last one is dropped whether or not it is a
  // hex digit.
  EXPECT_EQ(DecryptHexText(kKey, hex + "f"), "pethouse");
  EXPECT_EQ(DecryptHexText(kKey, hex + "Z"), "pethouse");
}

TEST(HexText, NeverFailsOnGarbageAndGivesNoValidUtf8Breakage) {
  for (const char* garbage : {"", "z", "zz", "not hex at all!", "0123456789abcdefXYZ", "\xff\xfe\x80"}) {
    std::string plain;
    EXPECT_NO_THROW(plain = DecryptHexText(kKey, garbage)) << garbage;
    // Whatever bytes come out of the cipher, NULs are removed from the text, not only those at the
    // end.
    EXPECT_EQ(plain.find('\0'), std::string::npos);
  }
}

TEST(HexText, NonHexCharactersCountAsValuesOfTheirOwn) {
  // Letters past 'f' have values 16..35 and the byte is taken modulo 256; other characters count as 0.
  const std::string cipherBytesHex = EncryptHexText(kKey, "abcdefgh");  // 0635138ea46c3a91
  EXPECT_EQ(DecryptHexText(kKey, "0635138ea46c3a91"), DecryptHexText(kKey, "0635138eA46C3a91"));
  // '-' counts as 0, so "-6" gives the byte 0x06 that the original digits "06" stand for.
  EXPECT_EQ(DecryptHexText(kKey, "-6" + cipherBytesHex.substr(2)), DecryptHexText(kKey, cipherBytesHex));
  // 'g' (16) * 16 + '0' = 256 -> 0, the same byte as "00"
  EXPECT_EQ(DecryptHexText(kKey, "g0" + cipherBytesHex.substr(2)),
            DecryptHexText(kKey, "00" + cipherBytesHex.substr(2)));
}

// The strict reading gives the lenient one's text for hex of either case, and none for anything else.
TEST(HexText, TheStrictReadingRefusesWhatIsNotEvenLengthHex) {
  const BlowfishKey key(kKey);
  // The text is 11 bytes, so there are two blocks and 32 digits, with a two-byte character in the
  // second block.
  const std::string hex = EncryptHexText(kKey, "pethouse \xc3\xb1");
  EXPECT_EQ(DecryptStrictHexText(key, hex), DecryptHexText(kKey, hex));
  EXPECT_EQ(DecryptStrictHexText(key, Upper(hex)), DecryptHexText(kKey, hex));
  EXPECT_EQ(DecryptStrictHexText(key, ""), "");
  // The first entry has an odd length. The next two keep the length even, so a single wrong
  // character is their only fault.
  for (const std::string& bad :
       {hex + "f", "g0" + hex.substr(2), hex.substr(0, 6) + " " + hex.substr(7), std::string("\xff\xfe")})
    EXPECT_EQ(DecryptStrictHexText(key, bad), std::nullopt) << bad;
}

// Parts run in any order and on any thread give the whole reading's text, and refuse what it refuses
// wherever the fault lies.
TEST(HexText, TheReadingInPartsGivesTheWholeReadingsText) {
  const BlowfishKey key(kKey);
  // The condition tests i before lowering it, so part 0 still runs and a count of zero runs
  // nothing.
  const PartsRunner backwards = [](std::size_t count, const std::function<void(std::size_t)>& part) {
    for (std::size_t i = count; i-- > 0;) part(i);
  };
  const PartsRunner onThreads = [](std::size_t count, const std::function<void(std::size_t)>& part) {
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < count; ++i) threads.emplace_back(part, i);
    // Every thread is joined before the runner returns: destroying a joinable std::thread ends the
    // program, and the reading needs all parts finished.
    for (std::thread& thread : threads) thread.join();
  };
  // The pattern is 20 bytes long and mixes characters of one to four bytes, so some cross cipher
  // blocks: the first four-byte one covers bytes 15 to 18, across the boundary at 16.
  std::string letters;
  while (letters.size() < 300'000) letters += "pethouse \xc3\xb1 \xe2\x82\xac\xf0\x9f\x90\xb6 ";
  // The sizes include cuts inside the pattern. 131,073 leaves 13 bytes of it, ending on the first
  // byte of a three-byte character.
  for (const std::size_t size : {std::size_t{0}, std::size_t{7}, std::size_t{16'383}, std::size_t{40'001},
                                 std::size_t{131'073}, std::size_t{300'000}}) {
    const std::string hex = EncryptHexText(kKey, letters.substr(0, size));
    std::vector<std::string> texts = {hex, Upper(hex), hex + "0"};
    for (const std::size_t at : {std::size_t{0}, hex.size() / 3, hex.size() - 1}) {
      // With no digits, hex.size() - 1 wraps round to a huge index, so the loop must end before
      // using it.
      if (hex.empty()) break;
      std::string broken = hex;
      broken[at] = 'g';
      texts.push_back(broken);
    }
    for (const std::string& text : texts) {
      for (const PartsRunner& runner : {backwards, onThreads}) {
        // Both sides are optionals, so a refusal must match a refusal just as a text must match a
        // text.
        EXPECT_EQ(DecryptStrictHexText(key, text, runner), DecryptStrictHexText(key, text)) << size;
      }
    }
  }
}

TEST(HexText, AWrongKeyGivesUnreadableTextNotAnError) {
  const std::string hex = EncryptHexText(kKey, R"({"username":"ana"})");
  std::string plain;
  EXPECT_NO_THROW(plain = DecryptHexText("FEDCBA9876543210", hex));
  // The form carries no check of the key, so a caller can only notice a wrong one by looking at
  // the text.
  EXPECT_NE(plain, R"({"username":"ana"})");
}

TEST(HexText, RefusesAnEmptyKey) {
  EXPECT_THROW(EncryptHexText("", "x"), CryptoError);
  EXPECT_THROW(DecryptHexText("", "00"), CryptoError);
}

}  // namespace
}  // namespace engine::crypto
