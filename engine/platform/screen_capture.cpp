/*
 * Keeps one capturer together with the owner that set it, both under a single mutex. A capture
 * copies the function and calls it with the lock released, so a slow capture does not hold up the
 * setters.
 */
#include "engine/platform/screen_capture.h"

#include <mutex>
#include <utility>

#include "engine/base/log.h"

namespace engine {
namespace {

std::mutex capturerMutex;
ScreenCapturer currentCapturer;
const void* currentOwner = nullptr;

}  // namespace

bool CaptureScreen(const std::filesystem::path& file) {
  ScreenCapturer capturer;
  {
    std::lock_guard lock(capturerMutex);
    capturer = currentCapturer;
  }
  if (!capturer) {
    Log::Warning("screen capture: nothing draws the screen");
    return false;
  }
  return capturer(file);
}

void SetScreenCapturer(ScreenCapturer capturer, const void* owner) {
  std::lock_guard lock(capturerMutex);
  currentCapturer = std::move(capturer);
  currentOwner = owner;
}

void ClearScreenCapturer(const void* owner) {
  std::lock_guard lock(capturerMutex);
  // If A sets a capturer and then B does, A's later clear changes nothing.
  if (owner != currentOwner) return;
  currentCapturer = nullptr;
  currentOwner = nullptr;
}

}  // namespace engine
