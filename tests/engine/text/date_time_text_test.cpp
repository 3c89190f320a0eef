// Date texts: the exact HTTP date form, culture patterns and grouped numbers.
#include "engine/text/date_time_text.h"

#include <gtest/gtest.h>

#include "engine/text/number_format.h"

namespace engine::text {
namespace {

using namespace std::chrono;

// A single moment feeds both the HTTP date tests and the culture patterns, so their expected texts
// can be compared by eye. The HTTP form is read strictly and written back identically, while
// culture patterns take their order, names and separators from a Culture found by name. Number
// grouping relies on the same Culture lookup.
constexpr UtcTime kMarch5 = sys_days{2024y / March / 5} + 14h + 7min + 9s;

TEST(DateTimeText, ReadsTheHttpDateExactlyAsUniversalTime) {
  EXPECT_EQ(ParseHttpDate("Tue, 05 Mar 2024 14:07:09 GMT"), kMarch5);
  EXPECT_EQ(FormatHttpDate(kMarch5), "Tue, 05 Mar 2024 14:07:09 GMT");
  EXPECT_EQ(ParseHttpDate("Thu, 29 Feb 2024 00:00:00 GMT"), UtcTime{sys_days{2024y / February / 29}});
}

TEST(DateTimeText, RefusesEverythingOffThePattern) {
  for (const char* bad : {"Wed, 05 Mar 2024 14:07:09 GMT",   // day name disagrees with the date
                          "Tue, 5 Mar 2024 14:07:09 GMT",    // one-digit day
                          "Tue, 05 mar 2024 14:07:09 GMT",   // month case
                          "Tue, 05 Mar 2024 14:07:09 UTC",   // zone word
                          "Tue, 05 Mar 2024 24:00:00 GMT",   // hour
                          "Fri, 30 Feb 2024 10:00:00 GMT",   // no such date
                          "Tue, 05 Mar 2024 14:07:09 GMT ",  // trailing blank
                          "Tuesday, 05-Mar-24 14:07:09 GMT", "", "garbage"}) {
    EXPECT_EQ(ParseHttpDate(bad), std::nullopt) << bad;
  }
}

TEST(DateTimeText, FormatsCulturePatterns) {
  // Carries the same clock reading over as local time, with no zone shift.
  const LocalTime t{kMarch5.time_since_epoch()};
  EXPECT_EQ(DefaultDateTimeText(t, Culture::ByName("en-US")), "3/5/2024 2:07:09 PM");
  // The underscore form of the name finds the same culture as a hyphen would.
  EXPECT_EQ(DefaultDateTimeText(t, Culture::ByName("es_MX")), "05/03/2024 14:07:09");
  EXPECT_EQ(DefaultDateTimeText(t, Culture::Invariant()), "03/05/2024 14:07:09");
  EXPECT_EQ(FormatDateTime(t, "dddd MMMM dd ,yyyy", Culture::ByName("es-MX")), "martes marzo 05 ,2024");
  // Quotes make the last h literal; bare, it would be an hour field.
  EXPECT_EQ(FormatDateTime(t, "dd/MMM/yyyy HH:mm 'h'", Culture::ByName("en-US")), "05/Mar/2024 14:07 h");
  // Midnight is hour 0 but shows as 12 on the twelve-hour clock.
  EXPECT_EQ(
      FormatDateTime(LocalTime{sys_days{2024y / 1 / 1}.time_since_epoch()}, "h tt", Culture::ByName("en-US")),
      "12 AM");
}

TEST(Culture, FallsBackToTheLanguageThenInvariant) {
  EXPECT_EQ(Culture::ByName("EN-us").name, "en-US");
  // Only the language is checked, leaving open which Spanish culture stands in.
  EXPECT_EQ(Culture::ByName("es-AR").name.substr(0, 2), "es");
  EXPECT_EQ(Culture::ByName("xx-YY").name, "");
  EXPECT_EQ(Culture::ByName("").name, "");
}

TEST(NumberFormat, GroupsWholeNumbersByTheCulture) {
  const Culture& us = Culture::ByName("en-US");
  EXPECT_EQ(FormatGrouped(0, us), "0");
  EXPECT_EQ(FormatGrouped(999, us), "999");
  EXPECT_EQ(FormatGrouped(1000, us), "1,000");
  EXPECT_EQ(FormatGrouped(-1234567, us), "-1,234,567");
  // Its magnitude does not fit int64_t, so negating it before grouping would overflow.
  EXPECT_EQ(FormatGrouped(INT64_MIN, us), "-9,223,372,036,854,775,808");
  EXPECT_EQ(FormatGrouped(1234567, Culture::ByName("es-ES")), "1.234.567");
}

}  // namespace
}  // namespace engine::text
