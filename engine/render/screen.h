// The size of the game's screen in pixels, set by the window or the headless run.
#pragma once

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static float aspect() { return height() > 0 ? static_cast<float>(width()) / height() : 1.0f; }
};

}  // namespace engine
