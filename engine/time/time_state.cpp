// Static clock access for game code, reading the clock the current runtime bound.
#include "engine/time/time_state.h"

#include <algorithm>

namespace engine {
namespace {

// Answers the static clock calls from one shared pointer, which Bind must set before the first
// reading because it is used without a null check; the double clock values are narrowed to float
// on the way out.
TimeState* bound = nullptr;

const TimeState& Now() {
  return *bound;
}

}  // namespace

void Time::Bind(TimeState* state) {
  bound = state;
}

float Time::time() {
  return static_cast<float>(Now().time);
}
float Time::deltaTime() {
  // Inside a fixed step the delta is the scaled step, not the frame's: 0.02 at time scale 0.5
  // gives 0.01.
  return Now().inFixedStep ? Now().fixedDeltaTime * Now().timeScale : Now().deltaTime;
}
float Time::unscaledTime() {
  return static_cast<float>(Now().unscaledTime);
}
float Time::unscaledDeltaTime() {
  return Now().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return Now().fixedDeltaTime;
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(Now().unscaledTime);
}
float Time::timeScale() {
  return Now().timeScale;
}
void Time::SetTimeScale(float scale) {
  // A negative scale becomes 0, which stops game time instead of reversing it.
  bound->timeScale = std::max(0.0f, scale);
}
std::int64_t Time::frameCount() {
  return Now().frameCount;
}

}  // namespace engine
