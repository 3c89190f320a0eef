// The full-screen fade overlay a scene keeps on one object: it starts opaque and uncovers the screen;
// BeginFade(1) covers it again before a scene change.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace engine {
class Texture;
}

namespace game {

class Fading : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Texture> fadeOutTexture;        // none: the overlay is the plain interface colour
  engine::Color interfaceColor = engine::Color::White();  // its red, green and blue tint the texture
  float fadeSpeed = 0.8f;
  int drawDepth = -1000;
  float alpha = 1;
  int fadeDir = -1;

  // Sets the direction (1 covers, -1 uncovers) and gives the fade speed, the wait callers take.
  float BeginFade(int direction);

  // Moves the opacity by the frame's time and draws the overlay over everything else.
  void LateUpdate() override;
};

}  // namespace game
