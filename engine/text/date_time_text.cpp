// Date-time text on std::chrono's calendar types; time zones are the platform clock's business.
#include "engine/text/date_time_text.h"

#include <array>

#include "engine/text/culture.h"

namespace engine::text {
namespace {

using namespace std::chrono;

// Writes times as text by walking a pattern, and reads the fixed HTTP date form back.
// FormatDateTime splits the time into Fields once, copies quoted text and other characters, and
// hands each run of equal pattern letters to FormatToken. FormatHttpDate and DefaultDateTimeText
// only choose the pattern and culture for that walk. ParseHttpDate works by fixed character
// positions and takes its names from the invariant culture, as FormatHttpDate does, so the two
// agree.
struct Fields {
  year_month_day date;
  weekday day;
  hh_mm_ss<seconds> time;
};

template <typename Clock>
Fields Split(time_point<Clock, seconds> t) {
  // floor rounds towards the earlier day, so times before 1970 keep a time of day that isn't
  // negative: one second before the epoch is 1969-12-31 23:59:59.
  const auto midnight = floor<days>(t);
  const year_month_day date{midnight};
  return Fields{date, weekday{sys_days{date}}, hh_mm_ss<seconds>{t - midnight}};
}

std::string Padded(long value, std::size_t width) {
  std::string s = std::to_string(value);
  // Pads but never cuts: 7 at width 2 gives "07", while 2024 at width 2 stays "2024".
  return s.size() >= width ? s : std::string(width - s.size(), '0') + s;
}

// Takes no sign or blank. An empty text would give 0 and a long one could overflow, so callers
// pass pieces of two or four characters.
std::optional<int> Digits(std::string_view s) {
  int value = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string, N>& names, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == word) return static_cast<int>(i);
  }
  return std::nullopt;
}

// Length of the run of equal pattern letters at i.
std::size_t RunLength(std::string_view p, std::size_t i) {
  std::size_t n = 1;
  while (i + n < p.size() && p[i + n] == p[i]) ++n;
  return n;
}

std::string FormatToken(char letter, std::size_t count, const Fields& f, const Culture& culture) {
  const long hour = f.time.hours().count();
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  const long hour12 = hour % 12 == 0 ? 12 : hour % 12;
  switch (letter) {
    case 'd':
      if (count >= 4) return culture.dayNames[f.day.c_encoding()];
      if (count == 3) return culture.dayAbbreviations[f.day.c_encoding()];
      return Padded(static_cast<unsigned>(f.date.day()), count);
    case 'M':
      if (count >= 4) return culture.monthNames[static_cast<unsigned>(f.date.month()) - 1];
      if (count == 3) return culture.monthAbbreviations[static_cast<unsigned>(f.date.month()) - 1];
      return Padded(static_cast<unsigned>(f.date.month()), count);
    case 'y':
      // Padded doesn't shorten, so the century is taken off here: 2005 gives "05" for "yy" and
      // "2005" for "yyyy".
      return count <= 2 ? Padded(static_cast<int>(f.date.year()) % 100, count)
                        : Padded(static_cast<int>(f.date.year()), count);
    case 'H':
      return Padded(hour, count);
    case 'h':
      return Padded(hour12, count);
    case 'm':
      return Padded(f.time.minutes().count(), count);
    case 's':
      return Padded(f.time.seconds().count(), count);
    case 't':
      return hour < 12 ? culture.amDesignator : culture.pmDesignator;
    default:
      return std::string(count, letter);
  }
}

}  // namespace

// The size is tested first, so the fixed positions that follow all lie within the 29 characters.
std::optional<UtcTime> ParseHttpDate(std::string_view s) {
  // "Tue, 05 Mar 2024 14:07:09 GMT"
  if (s.size() != 29 || s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' ||
      s[19] != ':' || s[22] != ':' || s.substr(25) != " GMT") {
    return std::nullopt;
  }
  const Culture& english = Culture::Invariant();
  const auto dayName = IndexOf(english.dayAbbreviations, s.substr(0, 3));
  const auto month = IndexOf(english.monthAbbreviations, s.substr(8, 3));
  const auto day = Digits(s.substr(5, 2)), yearValue = Digits(s.substr(12, 4));
  const auto hour = Digits(s.substr(17, 2)), minute = Digits(s.substr(20, 2)),
             second = Digits(s.substr(23, 2));
  if (!dayName || !month || !day || !yearValue || !hour || !minute || !second) return std::nullopt;
  // Checked by hand because adding hours{24} would silently move on to the next day. A leap second
  // written as 60 is refused too.
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  const year_month_day date{year{*yearValue}, std::chrono::month{static_cast<unsigned>(*month + 1)},
                            std::chrono::day{static_cast<unsigned>(*day)}};
  // ok() refuses days such as 30 Feb before the weekday is worked out. 5 March 2024 is a Tuesday,
  // encoded 2, which is also the index of "Tue".
  if (!date.ok() || weekday{sys_days{date}}.c_encoding() != static_cast<unsigned>(*dayName))
    return std::nullopt;
  return UtcTime{sys_days{date}} + hours{*hour} + minutes{*minute} + seconds{*second};
}

std::string FormatHttpDate(UtcTime time) {
  // Only relabels the count of seconds as local time, with no zone shift, so the text shows
  // universal time.
  return FormatDateTime(LocalTime{time.time_since_epoch()}, "ddd, dd MMM yyyy HH:mm:ss 'GMT'",
                        Culture::Invariant());
}

std::string FormatDateTime(LocalTime time, std::string_view pattern, const Culture& culture) {
  const Fields fields = Split(time);
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '\'') {
      const std::size_t close = pattern.find('\'', i + 1);
      // An unclosed quote takes the rest of the pattern; i then ends up past the size, which ends
      // the loop.
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    // A new pattern letter needs an entry here and a case in FormatToken; without the entry it is
    // copied as plain text.
    if (std::string_view("dMyHhmst").find(c) == std::string_view::npos) {
      out.push_back(c);
      ++i;
      continue;
    }
    const std::size_t count = RunLength(pattern, i);
    out += FormatToken(c, count, fields, culture);
    i += count;
  }
  return out;
}

std::string DefaultDateTimeText(LocalTime time, const Culture& culture) {
  return FormatDateTime(time, culture.dateTimePattern, culture);
}

}  // namespace engine::text
