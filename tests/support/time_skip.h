// Game time passing in a test without frames (Runtime::SkipTime), with a device clock the test fixed
// moving on with it in whole seconds, as the device counts them; a clock left to the system stays so.
#pragma once

#include <chrono>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"

namespace engine::testing {

class FixedClockFollowsSkips final : public EngineSystem {
 public:
  void OnTimeSkipped(float dt) override {
    owed_ += dt;
    const double whole = std::floor(owed_ + 1e-6);
    if (whole < 1) return;
    LocalClock::Advance(std::chrono::seconds{static_cast<long long>(whole)});
    owed_ -= whole;
  }

 private:
  double owed_ = 0;
};

// Lets `seconds` pass: every timer and task runs in order as it falls due, nothing updates or draws.
inline double PassTime(Runtime& runtime, double seconds) {
  if (!runtime.GetSystem<FixedClockFollowsSkips>()) runtime.AddSystem<FixedClockFollowsSkips>();
  return runtime.SkipTime(seconds);
}

}  // namespace engine::testing
