// Runs one callback of a behaviour so that a failure is logged and ends only that callback.
#pragma once

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/core/component.h"

namespace engine {

// "<type> on \"<object name>\"", for the log.
std::string BehaviourLabel(const Behaviour& behaviour);

template <class F>
void CallSafely(Behaviour& b, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " of " + BehaviourLabel(b) + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " of " + BehaviourLabel(b) + " failed");
  }
}

}  // namespace engine
