// The device clock: universal and local now; tests fix it and move it on.
#pragma once

#include <chrono>

#include "engine/text/date_time_text.h"

namespace engine {

class LocalClock {
 public:
  static text::UtcTime UtcNow();
  static text::LocalTime LocalNow() { return ToLocal(UtcNow()); }
  // Wall-clock time in the device's zone (the fixed offset while the clock is fixed).
  static text::LocalTime ToLocal(text::UtcTime time);

  // Tests: the clock stands at `now` in a zone `utcOffset` ahead of universal time until Reset().
  static void Fix(text::UtcTime now, std::chrono::seconds utcOffset = std::chrono::seconds{0});
  static void Advance(std::chrono::seconds by);
  static void Reset();
};

}  // namespace engine
