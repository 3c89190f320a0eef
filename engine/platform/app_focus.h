// Whether the app is in the background: on this platform, its window lost the focus or was minimised.
// The input system reads the window's events into it and tells the behaviours (OnApplicationPause).
#pragma once

#include <cstdint>

namespace engine {

class AppFocus {
 public:
  static bool InBackground();
  // The platform layer (and tests) report the app leaving for the background or coming back.
  static void SetInBackground(bool background);
  // Grows by one at every change, so a reader can tell it missed none.
  static std::uint64_t Changes();
};

}  // namespace engine
