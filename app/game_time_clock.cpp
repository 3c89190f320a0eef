// Whole seconds only, as the device clock counts them: a frame moves it on when a second is complete.
#include "app/game_time_clock.h"

#include <chrono>
#include <cmath>

#include "engine/platform/local_clock.h"

namespace app {

GameTimeClock::GameTimeClock(engine::Runtime& runtime, const ClockStart& start) : runtime_(runtime) {
  engine::LocalClock::Fix(start.utc, start.utcOffset);
}

GameTimeClock::~GameTimeClock() {
  engine::LocalClock::Reset();
}

void GameTimeClock::OnInput() {
  // Unscaled: the device's date goes on while the game's time scale stands still.
  const auto passed = static_cast<std::int64_t>(std::floor(runtime_.time().unscaledTime));
  if (passed <= secondsPassed_) return;
  engine::LocalClock::Advance(std::chrono::seconds{passed - secondsPassed_});
  secondsPassed_ = passed;
}

}  // namespace app
