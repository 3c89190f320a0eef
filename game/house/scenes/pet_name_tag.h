// The pet's name under the header, read from the stored save when the scene starts. It stands in for
// the start-up's status texts until the house start-up fills them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace game {

class PetNameTag : public engine::Behaviour {
 public:
  void Start() override;

  engine::Ref<engine::Text> label;
};

}  // namespace game
