// The pet's care in a house scene: the needs manager with the droppings' container, the need bars and
// status tag, the hunger bubble and rising icons, and the living pet's hooks pointed at the needs,
// experience, counters and trophies of the house scene on show.
#pragma once

#include "engine/core/component.h"
#include "game/pet/life/life_seam.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

// Points the living pet's hooks at the house scene on show when it starts.
class HouseCareLink : public engine::Behaviour {
 public:
  void Start() override;
};

// The hooks reach the needs, experience, counters, labels, icons and trophies of the scene on show.
void LinkLifeSeamToHouse();

void BuildHouseCare(engine::Scene& scene, engine::GameObject& managers, engine::GameObject& canvas);

}  // namespace game
