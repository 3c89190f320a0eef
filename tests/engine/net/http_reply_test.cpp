// Tests of reply look-ups: headers without regard to case and HTTP dates.
#include "engine/net/http_reply.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using std::chrono::system_clock;

// Works on replies filled in by hand, so no server or socket takes part. Name look-up and date
// parsing are tested apart, then together through Date(), which here finds a lower-case "date"
// header. A name must match as a whole, so "Content" finds nothing, and of two equal names the
// first one listed wins.
TEST(HttpReply, FindsHeadersWithoutRegardToCase) {
  HttpReply reply;
  reply.headers = {
      {"Content-Type", "text/plain"}, {"date", "Sun, 06 Nov 1994 08:49:37 GMT"}, {"X-A", "1"}, {"x-a", "2"}};
  EXPECT_EQ(reply.Header("content-type"), "text/plain");
  EXPECT_EQ(reply.Header("CONTENT-TYPE"), "text/plain");
  EXPECT_EQ(reply.Header("x-a"), "1");
  EXPECT_EQ(reply.Header("Content"), std::nullopt);
  EXPECT_EQ(reply.Date(), system_clock::from_time_t(784111777));
}

TEST(HttpReply, ReadsTheDateFormsHttpAllows) {
  // The first three texts are one instant in three layouts. The last holds a zero byte after the
  // year, and its explicit length of 30 keeps the constructor from stopping there.
  const std::pair<std::string, std::optional<system_clock::time_point>> cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", system_clock::from_time_t(784111777)},
      {"Sunday, 06-Nov-94 08:49:37 GMT", system_clock::from_time_t(784111777)},
      {"Sun Nov  6 08:49:37 1994", system_clock::from_time_t(784111777)},
      {"Thu, 29 Feb 2024 23:59:59 GMT", system_clock::from_time_t(1709251199)},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
      {std::string("Sun, 06 Nov 1994\0 08:49:37 GMT", 30), std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseHttpDate(text), expected) << text;
}

// A reply without the header and one whose date can't be read give the same empty result.
TEST(HttpReply, MissingDateIsNothing) {
  HttpReply reply;
  EXPECT_EQ(reply.Date(), std::nullopt);
  reply.headers = {{"Date", "not a date"}};
  EXPECT_EQ(reply.Date(), std::nullopt);
}

}  // namespace
}  // namespace engine
