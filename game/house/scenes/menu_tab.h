// The dock tab of the house scenes: one tap opens it, the next closes it.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace game {

class MenuTab : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> itemAnimator;

  void Start() override;
  void OpenTab();
  // The same for the dock of visited homes.
  void OpenTabV();

 private:
  void Toggle(std::string_view open, std::string_view closed);
};

}  // namespace game
