// The calendar dates of dated items ("MM/dd/yyyy") and the device's local date.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace game {

// A "MM/dd/yyyy" date; none for any other text.
std::optional<std::chrono::sys_days> ParseCalendarDate(std::string_view text);

// Today on the device clock (local time, date part only).
std::chrono::sys_days LocalToday();

// What a dated item shows on a day: the look of each of its dates that is that day, in order (the last
// one played shows); from its final date on, its final look for good; before its first date, its
// original look.
struct DatedLook {
  std::vector<int> dates;  // indices into the item's dates
  bool final = false;
  bool original = false;
};
DatedLook DatedLookOn(std::chrono::sys_days day, std::span<const std::chrono::sys_days> dates,
                      std::chrono::sys_days finalDate);

}  // namespace game
