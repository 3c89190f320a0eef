// The friend tiles' view: the engine draws a scroll view's content unclipped, so a tile that is not wholly
// inside the view is not drawn and takes no press (it would cover the panel's fields and buttons).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace game {

class TileViewClip : public engine::Behaviour {
 public:
  void LateUpdate() override;
  engine::Ref<engine::RectTransform> content;  // its children are the tiles

 private:
  std::vector<engine::Ref<engine::Graphic>> hidden_;  // what the clip switched off, to switch on again
};

}  // namespace game
