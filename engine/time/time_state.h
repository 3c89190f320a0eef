// The frame clock's readings: game time (scaled), real time, deltas, the fixed step and the time scale.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;          // game time since start, stands still at time scale 0
  double unscaledTime = 0;  // real time since start as the clock counts it
  float deltaTime = 0;      // scaled
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;
  float timeScale = 1;
  float maximumDeltaTime = 0.1f;  // a longer frame is clamped, so catch-up stays at five fixed steps
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

// Static access to the running engine's clock, for game code.
class Time {
 public:
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();

  // The readings the calls above see: the current runtime binds its own, so time knows no runtime.
  static void Bind(TimeState* state);
};

}  // namespace engine
