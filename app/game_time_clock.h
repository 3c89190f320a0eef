// The device clock of a run given --clock: it starts at the given instant and moves on with the game's
// frame clock, so two runs of the same frames read the same dates.
#pragma once

#include <cstdint>

#include "app/app_options.h"
#include "engine/core/runtime.h"

namespace app {

class GameTimeClock final : public engine::EngineSystem {
 public:
  // Fixes the device clock at `start` until the runtime ends.
  GameTimeClock(engine::Runtime& runtime, const ClockStart& start);
  ~GameTimeClock() override;
  GameTimeClock(const GameTimeClock&) = delete;
  GameTimeClock& operator=(const GameTimeClock&) = delete;

  void OnInput() override;

 private:
  engine::Runtime& runtime_;
  std::int64_t secondsPassed_ = 0;
};

}  // namespace app
