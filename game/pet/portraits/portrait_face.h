// The image stack of a flat head portrait, in portrait units, under a child "Pet" that scales them to
// the panel: ears, head, face pattern, lower lashes, eyes, upper lashes, brows, nose and mouth, at the
// places a plain face takes.
#pragma once

#include "engine/core/object.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

struct PortraitFace {
  engine::Transform* root = nullptr;  // "Pet"
  engine::Image *ears, *head, *faceFill, *eyelashLeft, *eyelashRight, *eyeLeft, *eyeRight, *upperLashLeft,
      *upperLashRight, *browLeft, *browRight, *nose, *mouth;
};

// `scale` is reference pixels per portrait unit; `lift` moves the face up inside the parent.
PortraitFace MakePortraitFace(engine::Transform& parent, float scale, float lift = 0);

}  // namespace game
