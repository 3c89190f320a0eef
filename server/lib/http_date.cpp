// Written by hand rather than with strftime, whose names follow the process locale.
#include "server/lib/http_date.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace server {

// Turns a Unix time into the fixed English date text in UTC, using gmtime_r so that threads share
// no buffer.
std::string HttpDate(std::int64_t unixSeconds) {
  static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[40];
  // The year is stored from 1900, so 2025 arrives as 125; a four-digit year makes 29 characters,
  // which text holds with its terminator.
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[utc.tm_wday], utc.tm_mday,
                kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

}  // namespace server
