// Command-line reading: every value is checked before the game starts.
#include "app/app_options.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace app {
namespace {
// Turns the program's arguments into an AppOptions, and a clock text into an instant with its zone
// offset. ParseAppOptions walks the arguments in order and stops at the first one it cannot use,
// leaving the reason in `error`. Numbers pass through small readers down to ReadNumber, which
// wants the whole text to be a number in range and otherwise leaves `out` alone. ParseClockStart
// checks the fixed layout before reading fields by position, and leaves the zone to ReadZone.
template <class Number>
bool ReadNumber(std::string_view text, Number low, Number high, Number& out) {
  Number value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "60s" fails although from_chars reads 60 from it.
  // Empty text and numbers too big for the type show up in `ec`.
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

bool ReadInt(std::string_view text, int low, int high, int& out) {
  return ReadNumber(text, low, high, out);
}

// Two digits at `at` within [0, high]; false otherwise.
bool ReadPair(std::string_view text, std::size_t at, int high, int& out) {
  return ReadInt(text.substr(at, 2), 0, high, out);
}

bool ReadSeed(const std::string& text, std::optional<std::uint64_t>& out) {
  std::uint64_t seed = 0;
  // An unsigned Number makes from_chars refuse a minus sign, and 18446744073709551616, one past
  // the top, fails as out of range.
  if (!ReadNumber(std::string_view(text), std::uint64_t{0}, UINT64_MAX, seed)) return false;
  out = seed;
  return true;
}

// "Z", "+HH:MM" or "-HH:MM".
std::optional<std::chrono::seconds> ReadZone(std::string_view zone) {
  if (zone == "Z") return std::chrono::seconds{0};
  int hours = 0, minutes = 0;
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' ||
      !ReadPair(zone, 1, 14, hours) || !ReadPair(zone, 4, 59, minutes))
    return std::nullopt;
  const std::chrono::seconds offset = std::chrono::hours{hours} + std::chrono::minutes{minutes};
  // The sign covers hours and minutes together: "-05:30" gives -(5 h + 30 min) = -19800 seconds.
  return zone[0] == '-' ? -offset : offset;
}

}  // namespace

std::optional<ClockStart> ParseClockStart(const std::string& text) {
  using namespace std::chrono;
  const std::string_view t(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Twenty characters is the shortest form, ending in Z. Testing the length first keeps the
  // indexing and substr(19) inside the text. Month or day 00 passes here and fails date.ok().
  if (t.size() < 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':' ||
      !ReadInt(t.substr(0, 4), 1970, 9999, year) || !ReadPair(t, 5, 12, month) || !ReadPair(t, 8, 31, day) ||
      !ReadPair(t, 11, 23, hour) || !ReadPair(t, 14, 59, minute) || !ReadPair(t, 17, 59, second))
    return std::nullopt;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  const std::optional<seconds> offset = ReadZone(t.substr(19));
  // The fields were checked one by one, so ok() is what refuses 2023-02-29; without it sys_days
  // would roll that date over to 1 March.
  if (!date.ok() || !offset) return std::nullopt;
  const sys_seconds wall = sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
  // The text gives local time, so the offset is taken off: 15:07:09+01:00 becomes 14:07:09
  // universal, with 3600 seconds kept as the offset.
  return ClockStart{wall - *offset, *offset};
}

std::string AppUsage() {
  return "usage: pethouse [--settings FILE] [--data DIR] [--resources DIR] [--size WxH] [--seed N]\n"
         "                [--clock TIME]\n"
         "       pethouse --headless [--frames N] [--input FILE] [--screenshot FILE.png] [--digest FILE]\n"
         "                [--verbose] [the options above]\n"
         "  --seed N       seeds every random draw of the run (0 to 18446744073709551615);\n"
         "                 without it the system picks one and logs it (headless: --verbose)\n"
         "  --clock TIME   starts the device clock at TIME, 2024-03-05T14:07:09Z (universal)\n"
         "                 or 2024-03-05T15:07:09+01:00 (a zone an hour ahead), and moves it\n"
         "                 on with the game's frame clock\n"
         "  --digest FILE  at the end of a headless run, writes the run's state to FILE: the\n"
         "                 game manager, the inventories, the house's needs and balances\n"
         "  A headless run waits each frame for the answers to that frame's requests: given the\n"
         "  same --seed, --clock, input, save and server, it stores the same save every time.\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves the loop's own `i` on to the value, so the next turn starts at the following option.
    // On the last argument it sets `error` and returns null, and the caller gives up.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--frames") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (!ReadInt(*v, 0, 10'000'000, options.frames)) {
        error = "--frames needs a whole number of frames";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (!ReadSeed(*v, options.seed)) {
        error = "--seed needs a whole number from 0 to 18446744073709551615";
        return std::nullopt;
      }
    } else if (arg == "--clock") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      options.clock = ParseClockStart(*v);
      if (!options.clock) {
        error = "--clock needs a time like 2024-03-05T14:07:09Z or 2024-03-05T15:07:09+01:00";
        return std::nullopt;
      }
    } else if (arg == "--input" || arg == "--screenshot" || arg == "--digest" || arg == "--resources" ||
               arg == "--settings" || arg == "--data") {
      // The chain below picks the member to assign, and its last arm, `resources`, takes what the
      // others did not match. An option added to the condition without its own arm would overwrite
      // the resources folder.
      const std::string* v = value();
      if (!v) return std::nullopt;
      (arg == "--input"        ? options.inputScript
       : arg == "--screenshot" ? options.screenshot
       : arg == "--digest"     ? options.digest
       : arg == "--settings"   ? options.settings
       : arg == "--data"       ? options.data
                               : options.resources) = *v;
    } else if (arg == "--size") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2",
      // which ReadInt refuses.
      const auto x = v->find('x');
      if (x == std::string::npos || !ReadInt(v->substr(0, x), 64, 8192, options.width) ||
          !ReadInt(v->substr(x + 1), 64, 8192, options.height)) {
        error = "--size needs WIDTHxHEIGHT in pixels";
        return std::nullopt;
      }
    } else {
      error = "unknown argument " + arg;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace app
