// Immediate-mode buttons: asked for on every pass, drawn for that frame only in a pixel rectangle
// measured from the top-left corner of the screen, and reporting a press.
#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/core/runtime.h"

namespace engine {

class Sprite;

// How a button looks; an empty style draws nothing but still takes presses.
struct GuiStyle {
  std::shared_ptr<Sprite> normal;
  Color color = Color::White();
};

class ImmediateGui final : public EngineSystem {
 public:
  // The runtime's pass, added on first use; ask for it before the first press should count.
  static ImmediateGui& Of(Runtime& runtime);

  // Draws the button this frame; true in the frame the primary pointer is released inside `rect` after
  // it went down inside it (a press that slides off does not count). One press reaches one button: the
  // first asked for in the frame.
  bool Button(Rect topLeftPixels, const GuiStyle& style);

  explicit ImmediateGui(Runtime& runtime) : runtime_(runtime) {}

  void OnInput() override;

 private:
  Runtime& runtime_;
  Vector2 downAt_;
  bool down_ = false;
  bool upThisFrame_ = false;
  Vector2 upAt_;
};

}  // namespace engine
