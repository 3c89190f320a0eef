// The game's JSON reader takes what nlohmann takes, refuses what it refuses, and makes the same calls
// with the same values.
#include "engine/text/json_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/json_event_log.h"

namespace {

using testing_support::GameReaderEvents;
using testing_support::NlohmannEvents;

void ExpectSameAsNlohmann(const std::string& text) {
  EXPECT_EQ(GameReaderEvents(text), NlohmannEvents(text)) << "text: " << text;
}

TEST(JsonEvents, ReadsAndRefusesAsNlohmannDoes) {
  const std::vector<std::string> texts = {
      // whole values and white space
      "", " ", "{}", "[]", " {\t}\r\n", "\xEF\xBB\xBF{}", "\xEF\xBB{}", "null", "true", "false", "nul",
      "truex", "{} {}", "[1] x", "{\"a\":1}", "{\"a\" : [1, 2, {\"b\": null}], \"c\": {}}", "[[[]]]", "[[[]]",
      "{\"a\":1,}", "[1,]", "[,1]", "{,}", "{\"a\"}", "{\"a\":}", "{1:2}", "[1 2]", "{\"a\":1 \"b\":2}",
      // numbers
      "0", "-0", "01", "-01", "1.", ".5", "1.5", "-1.5e3", "1E+2", "1e-2", "1e", "1e+", "+1", "-", "--1",
      "18446744073709551615", "18446744073709551616", "9223372036854775807", "-9223372036854775808",
      "-9223372036854775809", "1e308", "1e309", "-1e309", "1e-400", "-1e-400", "2.5e-324", "4.9e-324", "0.1",
      "3.141592653589793238462643383279", "123456789012345678901234567890",
      // texts and escapes
      "\"\"", "\"abc\"", "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"", "\"\\u0041\\u00e9\\u20AC\"", "\"\\u0000\"",
      "\"\\ud83d\\ude00\"", "\"\\ud83d\"", "\"\\ud83dx\"", "\"\\ude00\"", "\"\\ud83d\\u0041\"", "\"\\u12\"",
      "\"\\x\"", "\"a", "\"a\\", "\"\x01\"", "\"\x7f\"", "\"tab\there\"",
      // UTF-8: well-formed, overlong, surrogates, past U+10FFFF, cut short
      "\"h\xC3\xA9llo\"", "\"\xE2\x82\xAC\"", "\"\xF0\x9F\x98\x80\"", "\"\xC0\xAF\"", "\"\xC1\xBF\"",
      "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\xC3\"",
      "\"\xE2\x82\"", "\"\x80\"", "\"\xFF\"",
      // keys hold the same rules
      "{\"\\u00e9\":\"\xC3\xA9\"}", "{\"\xC0\xAF\":1}", "{\"a\\n\":[true,false,null]}",
      std::string("[1,\0 2]", 7), std::string("\"a\0b\"", 5), std::string("2\0\0x\"}", 6),
      std::string("{\"a\":12\0]", 10), std::string("tr\0ue", 6)};
  for (const std::string& text : texts) ExpectSameAsNlohmann(text);
}

TEST(JsonEvents, CallsCarryTheValuesRead) {
  EXPECT_EQ(GameReaderEvents("{\"a\":[1,-2,1.5,\"x\\u00e9\",null,true]}"),
            "{\nk1:a\n[\nu1\ni-2\nd1.5=1.5\ns3:x\xC3\xA9\nn\nT\n]\n}\n");
}

TEST(JsonEvents, DeepNestingIsReadWithoutRecursion) {
  // Far past any stack a recursive reader would have: the handler sees every level.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  const auto events = GameReaderEvents(deep);
  ASSERT_TRUE(events.has_value());
  EXPECT_EQ(events->size(), 800'000u);
  EXPECT_FALSE(GameReaderEvents(std::string(200'000, '[')).has_value());
}

}  // namespace
