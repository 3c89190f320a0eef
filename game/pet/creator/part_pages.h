// A section's part buttons in pages, one shown at a time, turned by two arrows that grey out at the ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace game {

class PartPages : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> pages;
  engine::Ref<engine::Button> previous, next;
  std::shared_ptr<engine::Sprite> previousOn, previousOff, nextOn, nextOff;

  void Show(int page);
  void Turn(int by) { Show(shown_ + by); }
  int shown() const { return shown_; }

 private:
  int shown_ = 0;
};

}  // namespace game
