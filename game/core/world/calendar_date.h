// The calendar dates of dated items ("MM/dd/yyyy") and the device's local date.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace game {

// A "MM/dd/yyyy" date; none for any other text.
std::optional<std::chrono::sys_days> ParseCalendarDate(std::string_view text);

// Today on the device clock (local time, date part only).
std::chrono::sys_days LocalToday();

}  // namespace game
