// Runs a fixture on the small screen the reference pictures are drawn at, and puts the screen back.
#pragma once

#include <cstdlib>

#include "engine/render/screen.h"

namespace engine::testing {

template <typename Fixture>
class OnSmallScreen : public Fixture {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Screen::SetSize(kWidth, kHeight);
    Fixture::SetUp();
  }
  void TearDown() override {
    Fixture::TearDown();
    Screen::SetSize(540, 960);
  }
};

}  // namespace engine::testing
