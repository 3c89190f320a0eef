// The one-pass JSON check of uploaded saves: strict, bounded in depth, and never recursive.
#include "server/lib/json_scan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace server {
namespace {

using ::testing::ElementsAre;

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

TEST(JsonScanTest, ASaveNestedAMillionDeepIsRefusedWithoutRecursion) {
  const std::string deep = "{\"username\":\"x\",\"a\":" + std::string(1'000'000, '[');
  EXPECT_EQ(ScanJson(deep, 512).verdict, JsonVerdict::kTooDeep);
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
  EXPECT_TRUE(ScanJson("{\"a\":1}", 512).usernames.empty());
}

}  // namespace
}  // namespace server
