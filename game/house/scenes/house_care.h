// The pet's care in a house scene: the needs manager with the droppings' container, the need bars and
// status tag, the hunger bubble and rising icons, and the living pet's hooks pointed at this scene's
// needs, experience, counters and trophies until the scene goes.
#pragma once

#include "engine/core/component.h"
#include "game/pet/life/life_seam.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class DataInicialization;

// Holds the hooks the scene pointed at itself and gives the earlier ones back when it goes.
class HouseCareLink : public engine::Behaviour {
 public:
  // Links to the data manager beside it.
  void Start() override;
  void Link(DataInicialization& data);
  void OnDestroy() override;

 private:
  LifeSeam before_;
  bool linked_ = false;
};

void BuildHouseCare(engine::Scene& scene, engine::GameObject& managers, engine::GameObject& canvas);

}  // namespace game
