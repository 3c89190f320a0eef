// Sources of frame time: a real clock for play and a manual clock with a fixed delta for tests.
#pragma once

#include <chrono>

namespace engine {

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Seconds of real time since the previous frame.
  virtual double NextFrameDelta() = 0;
};

class ManualClock final : public FrameClock {
 public:
  explicit ManualClock(double delta = 1.0 / 60.0) : delta_(delta) {}
  double NextFrameDelta() override { return delta_; }
  void SetDelta(double delta) { delta_ = delta; }

 private:
  double delta_;
};

class RealClock final : public FrameClock {
 public:
  double NextFrameDelta() override {
    const auto now = std::chrono::steady_clock::now();
    const double delta = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
    started_ = true;
    last_ = now;
    return delta;
  }

 private:
  bool started_ = false;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace engine
