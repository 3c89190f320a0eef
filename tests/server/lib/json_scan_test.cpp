// The one-pass JSON check of uploaded saves: strict, bounded in depth, and never recursive.
#include "server/lib/json_scan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace server {
namespace {

using ::testing::ElementsAre;

// An object whose nesting is depth in all, counting the object itself: 3 gives two brackets inside
// the braces. Depth must be at least 2, since 1 leaves "a" without a value and 0 wraps around.
std::string Nested(std::size_t depth) {
  return "{\"username\":\"pia\",\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

TEST(JsonScanTest, ReadsWhatAStrictParserReadsAndNothingElse) {
  struct Case {
    std::string text;
    JsonVerdict verdict;
  };
  const std::vector<Case> cases = {
      {R"({"a":[1,-2.5e+3,0.5,true,false,null,"x\u00e9\n"],"b":{}})", JsonVerdict::kValid},
      {" \t\r\n[ ] ", JsonVerdict::kValid},
      {"\"\xC3\xB1\xE2\x82\xAC\xF0\x9F\x90\xB6\"", JsonVerdict::kValid},
      {R"("\ud83d\udc36")", JsonVerdict::kValid},
      {"", JsonVerdict::kMalformed},
      {"{", JsonVerdict::kMalformed},
      {"{\"a\":1,}", JsonVerdict::kMalformed},
      {"[1,]", JsonVerdict::kMalformed},
      {"{\"a\" 1}", JsonVerdict::kMalformed},
      {"{a:1}", JsonVerdict::kMalformed},
      {"[01]", JsonVerdict::kMalformed},
      {"[1.]", JsonVerdict::kMalformed},
      {"[+1]", JsonVerdict::kMalformed},
      {"[tru]", JsonVerdict::kMalformed},
      {"{} {}", JsonVerdict::kMalformed},
      {"[\"tab\tinside\"]", JsonVerdict::kMalformed},
      {R"(["\x"])", JsonVerdict::kMalformed},
      {R"(["\ud83d"])", JsonVerdict::kMalformed},
      {R"(["\udc36"])", JsonVerdict::kMalformed},
      {"[\"\xC3\"]", JsonVerdict::kMalformed},
      {"[\"\xC0\xAF\"]", JsonVerdict::kMalformed},
      {"[\"\xED\xA0\x80\"]", JsonVerdict::kMalformed},
      {"[\"unterminated]", JsonVerdict::kMalformed},
      {"[1e308, -1.7e308, 1e-400]", JsonVerdict::kValid},
      {"[1e309]", JsonVerdict::kMalformed},
      {"[-2.5e000000070007]", JsonVerdict::kMalformed},
      {"[" + std::string(400, '9') + "]", JsonVerdict::kMalformed},
      {Nested(512), JsonVerdict::kValid},
      {Nested(513), JsonVerdict::kTooDeep},
  };
  for (const Case& c : cases) EXPECT_EQ(ScanJson(c.text, 512).verdict, c.verdict) << c.text.substr(0, 80);
}

// Long plain runs are skipped eight bytes at a time: whatever ends one is still seen at every alignment.
TEST(JsonScanTest, WhatEndsALongPlainRunIsSeenAtEveryAlignment) {
  struct Case {
    const char* what;
    std::string inside;
    JsonVerdict verdict;
  };
  // Control characters below 0x20 end the text as malformed, while 0x7F and the blank pass. The
  // NUL is built with a count, because a plain literal would stop at it and be empty.
  const std::vector<Case> cases = {
      {"nothing", "", JsonVerdict::kValid},
      {"an escape", "\\n", JsonVerdict::kValid},
      {"an escaped quote", "\\\"", JsonVerdict::kValid},
      {"a two-byte letter", "\xC3\xB1", JsonVerdict::kValid},
      {"a delete", "\x7F", JsonVerdict::kValid},
      {"a blank", " ", JsonVerdict::kValid},
      {"a tab", "\t", JsonVerdict::kMalformed},
      {"a NUL", std::string(1, '\0'), JsonVerdict::kMalformed},
      {"a unit separator", "\x1F", JsonVerdict::kMalformed},
      {"a bad escape", "\\x", JsonVerdict::kMalformed},
      {"a lone continuation byte", "\x80", JsonVerdict::kMalformed},
      {"a quote that ends the text early", "\"", JsonVerdict::kMalformed},
  };
  for (const Case& c : cases) {
    // Lengths 0 to 16 move the tested bytes through each of the eight offsets at least twice. The
    // 23 letters after them let a second plain run begin, so a skip that jumps too far is noticed
    // as well.
    for (std::size_t before = 0; before < 17; ++before) {
      const std::string text = "[\"" + std::string(before, 'p') + c.inside + std::string(23, 'q') + "\"]";
      EXPECT_EQ(ScanJson(text, 512).verdict, c.verdict) << c.what << " after " << before;
    }
  }
  // A plain run that meets the end of the input instead of a quote.
  EXPECT_EQ(ScanJson("[\"" + std::string(40, 'p'), 512).verdict, JsonVerdict::kMalformed);
}

TEST(JsonScanTest, ASaveNestedAMillionDeepIsRefusedWithoutRecursion) {
  // The brackets are not closed, yet the verdict is too deep and not malformed, so the scan gives
  // up at the limit without looking for the end.
  const std::string deep = "{\"username\":\"x\",\"a\":" + std::string(1'000'000, '[');
  EXPECT_EQ(ScanJson(deep, 512).verdict, JsonVerdict::kTooDeep);
  // With the limit raised, a million levels must be walked and closed. A scanner that called
  // itself for each level would run out of stack here.
  EXPECT_EQ(ScanJson(deep + std::string(1'000'000, ']') + "}", 2'000'000).verdict, JsonVerdict::kValid);
}

TEST(JsonScanTest, PicksOutEveryTopLevelOwnerDecoded) {
  const JsonScan scan = ScanJson(
      R"({"user\u006eame":"p\u0069a","x":{"username":"inner"},"username":7,"username":"quinn"})", 512);
  ASSERT_EQ(scan.verdict, JsonVerdict::kValid);
  EXPECT_TRUE(scan.isObject);
  EXPECT_THAT(scan.usernames, ElementsAre(std::optional<std::string>("pia"), std::nullopt,
                                          std::optional<std::string>("quinn")));
  EXPECT_FALSE(ScanJson("[{\"username\":\"pia\"}]", 512).isObject);
  // No username at all gives an empty list, which differs from a username that is not text.
  EXPECT_TRUE(ScanJson("{\"a\":1}", 512).usernames.empty());
}

}  // namespace
}  // namespace server
