// The command line of the game executable.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/date_time_text.h"

namespace app {

// Where --clock starts the device clock: a universal instant and the device zone's offset from it.
struct ClockStart {
  engine::text::UtcTime utc;
  std::chrono::seconds utcOffset{0};
};

struct AppOptions {
  bool headless = false;
  int frames = 60;  // headless only
  std::string inputScript;
  std::string screenshot;
  std::string digest;  // headless only: the run's state written here at the end
  std::string resources;
  std::string settings;  // the deployment settings file; the development file when empty
  std::string data;      // the app data folder; the per-user default when empty
  int width = 540;
  int height = 960;
  bool verbose = false;
  std::optional<std::uint64_t> seed;  // the run's random seed; one from the system when none
  std::optional<ClockStart> clock;    // the device clock's start; the system clock when none
};

// None (with the reason in `error`) when the arguments cannot be used.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
std::string AppUsage();

// "2024-03-05T14:07:09Z", or with the zone's offset "2024-03-05T15:07:09+01:00"; none otherwise.
std::optional<ClockStart> ParseClockStart(const std::string& text);

}  // namespace app
