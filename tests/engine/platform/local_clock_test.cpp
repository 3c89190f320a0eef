// The local clock: fixed and moved by tests, local time by the zone offset.
#include "engine/platform/local_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

// Checks the clock under test control and then its conversion through the system zone. The fixed
// time and the TZ variable outlive a test, so each test puts back what it changed.
TEST(LocalClock, TestsFixAndMoveIt) {
  const text::UtcTime noon = sys_days{2024y / June / 1} + 12h;
  LocalClock::Fix(noon, -6h);
  EXPECT_EQ(LocalClock::UtcNow(), noon);
  EXPECT_EQ(LocalClock::LocalNow(), text::LocalTime{noon.time_since_epoch() - 6h});
  LocalClock::Advance(90s);
  EXPECT_EQ(LocalClock::UtcNow(), noon + 90s);
  LocalClock::Reset();
  // The two clocks are read one after the other, hence the tolerance.
  EXPECT_LE(abs(LocalClock::UtcNow() - floor<seconds>(system_clock::now())), 2s);
}

TEST(LocalClock, FollowsTheSystemZone) {
  const char* previous = std::getenv("TZ");
  const std::string saved = previous ? previous : "";
  setenv("TZ", "America/Mexico_City", 1);  // UTC-6 all year since 2022
  // The C library takes in a changed TZ here.
  tzset();
  const text::UtcTime t = sys_days{2024y / January / 10} + 3h;
  // 03:00 UTC on 10 January is 21:00 on the 9th there, so the date changes too.
  EXPECT_EQ(LocalClock::ToLocal(t), text::LocalTime{t.time_since_epoch() - 6h});
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(LocalClock::ToLocal(t), text::LocalTime{t.time_since_epoch()});
  if (previous) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace engine
