// Reading the calendar dates of dated items.
#include "game/core/world/calendar_date.h"

#include "engine/platform/local_clock.h"

namespace game {

std::optional<std::chrono::sys_days> ParseCalendarDate(std::string_view text) {
  // The length is tested first, so the fixed indexes here and below stay inside the text.
  // One-digit months or days need their leading zero: "3/5/2024" is refused.
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  // Reads exactly `count` digits and accepts no sign or space, so "03" gives 3 and "+3" gives
  // none.
  const auto number = [&text](std::size_t at, std::size_t count) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const auto month = number(0, 2), day = number(3, 2), year = number(6, 4);
  if (!month || !day || !year) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year},
                                         std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // Digits alone do not make a date: 02/30/2024 and month 13 get this far and are refused here.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days{date};
}

std::chrono::sys_days LocalToday() {
  const engine::text::LocalTime now = engine::LocalClock::LocalNow();
  // The local day count is relabelled as sys_days without a time zone conversion. That puts it on
  // the same scale as ParseCalendarDate, so the two compare as plain calendar dates.
  return std::chrono::sys_days{std::chrono::floor<std::chrono::days>(now).time_since_epoch()};
}

DatedLook DatedLookOn(std::chrono::sys_days day, std::span<const std::chrono::sys_days> dates,
                      std::chrono::sys_days finalDate) {
  DatedLook look;
  // The whole list is walked, so a date that occurs twice gives both indices.
  for (std::size_t d = 0; d < dates.size(); ++d)
    if (day == dates[d]) look.dates.push_back(static_cast<int>(d));
  look.final = day >= finalDate;
  // The first entry is taken as the earliest, so `dates` should be in ascending order. The
  // emptiness test must come first, as front() needs an element; without dates there is no
  // original look.
  look.original = !dates.empty() && day < dates.front();
  return look;
}

}  // namespace game
