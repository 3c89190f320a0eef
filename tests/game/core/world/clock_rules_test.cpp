// The clock rules on their own: the hour of a wall-clock time, and which look a dated item shows on a
// day.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <vector>

#include "game/core/world/calendar_date.h"
#include "game/core/world/night_rule.h"

namespace game {
namespace {

using namespace std::chrono;

// Two tables exercise pure date functions without a runtime or a clock, so results do not depend
// on the day of the run. HourOf reduces a wall-clock time to its whole hour; DatedLookOn compares
// a day with a list of dates and a final date, and returns matching indexes plus two flags.
TEST(ClockRules, TheHourOfAWallClockTime) {
  // The 1969 row is -5400 seconds from the epoch. Its day must be rounded down, to -86400, which
  // leaves 81000 seconds or 22.5 hours; rounding toward zero would give a negative hour.
  const struct {
    local_seconds time;
    int hour;
  } cases[] = {
      {local_days{2026y / 3 / 14}, 0},
      {local_days{2026y / 3 / 14} + 59min + 59s, 0},
      {local_days{2026y / 3 / 14} + 7h + 59min, 7},
      {local_days{2026y / 3 / 14} + 8h, 8},
      {local_days{2026y / 3 / 14} + 19h, 19},
      {local_days{2026y / 3 / 14} + 23h + 59min + 59s, 23},
      {local_days{1969y / 12 / 31} + 22h + 30min, 22},  // before 1970 too
  };
  for (const auto& c : cases) EXPECT_EQ(HourOf(c.time), c.hour) << c.time.time_since_epoch().count();
}

TEST(ClockRules, ADatedItemShowsTheLookOfItsDayItsFinalLookFromTheFinalDateAndItsOriginalBefore) {
  // Indexes 1 and 2 hold the same day, so 5 December must return both, in list order.
  const std::array<sys_days, 4> dates = {sys_days{2026y / 12 / 1}, sys_days{2026y / 12 / 5},
                                         sys_days{2026y / 12 / 5}, sys_days{2026y / 12 / 9}};
  struct Case {
    const char* what;
    year_month_day day, finalDate;
    std::vector<int> looks;
    bool final, original;
  };
  // The three results are independent: 9 December can match index 3 and be final too, and a day
  // before the first date but after the final one sets both flags.
  const Case cases[] = {
      {"before the first date", 2026y / 11 / 30, 2026y / 12 / 26, {}, false, true},
      {"the first date", 2026y / 12 / 1, 2026y / 12 / 26, {0}, false, false},
      {"between dates", 2026y / 12 / 3, 2026y / 12 / 26, {}, false, false},
      {"a date given twice: both, the last shows", 2026y / 12 / 5, 2026y / 12 / 26, {1, 2}, false, false},
      {"the last date", 2026y / 12 / 9, 2026y / 12 / 26, {3}, false, false},
      {"the final date", 2026y / 12 / 26, 2026y / 12 / 26, {}, true, false},
      {"after the final date", 2027y / 1 / 2, 2026y / 12 / 26, {}, true, false},
      {"a date that is also the final", 2026y / 12 / 9, 2026y / 12 / 9, {3}, true, false},
      {"a final date before the first", 2026y / 11 / 30, 2026y / 11 / 1, {}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DatedLook look = DatedLookOn(sys_days{c.day}, dates, sys_days{c.finalDate});
    EXPECT_EQ(look.dates, c.looks);
    EXPECT_EQ(look.final, c.final);
    EXPECT_EQ(look.original, c.original);
  }
  EXPECT_FALSE(DatedLookOn(sys_days{2026y / 1 / 1}, {}, sys_days{2027y / 1 / 1}).original) << "no dates";
}

}  // namespace
}  // namespace game
