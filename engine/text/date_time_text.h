// Dates and times as text: the HTTP date form of the network-time read and the culture's patterns.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/culture.h"

namespace engine::text {

using UtcTime = std::chrono::sys_seconds;
using LocalTime = std::chrono::local_seconds;  // wall-clock time of the device's zone

// Exactly "ddd, dd MMM yyyy HH:mm:ss 'GMT'" with English names, read as universal time; the day name
// must agree with the date. Anything else gives nullopt.
std::optional<UtcTime> ParseHttpDate(std::string_view text);
std::string FormatHttpDate(UtcTime time);

// Pattern letters: d dd ddd dddd, M MM MMM MMMM, yy yyyy, H HH, h hh, m mm, s ss, tt, 'quoted text';
// other characters stand for themselves.
std::string FormatDateTime(LocalTime time, std::string_view pattern, const Culture& culture);

// The culture's default date-and-time text.
std::string DefaultDateTimeText(LocalTime time, const Culture& culture);

}  // namespace engine::text
