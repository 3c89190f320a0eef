// The exact "Date" text the game parses: English names, two-digit day, GMT.
#include "server/lib/http_date.h"

#include <gtest/gtest.h>

namespace server {
namespace {

TEST(HttpDateTest, WritesTheFixedForm) {
  EXPECT_EQ(HttpDate(0), "Thu, 01 Jan 1970 00:00:00 GMT");
  EXPECT_EQ(HttpDate(1736283903), "Tue, 07 Jan 2025 21:05:03 GMT");
  EXPECT_EQ(HttpDate(1709164809), "Thu, 29 Feb 2024 00:00:09 GMT");
}

}  // namespace
}  // namespace server
