// What shows above the pet's head: the hunger bubble, which follows the pet for 20 s, and the need
// icons that rise faster and faster for 1.4 s when a need goes up.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/state/run_random.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

// Screen units above the pet's feet where the bubble and the icons show.
inline constexpr float kAbovePet = 2.5f;

class HambreDialogBox : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Mascota;
  engine::Ref<engine::GameObject> comidaSprite;
  std::vector<std::shared_ptr<engine::Sprite>> comidas;
  RandomRange randomRange = RunRandomRange();

  void OnEnable() override;
  void Update() override;

 private:
  void FollowPet();
};

class MovimientoIconoHambre : public engine::Behaviour {
 public:
  float altura = 0;

  void OnEnable() override;
  void Update() override;
};

// Puts the icon at the screen point above the pet and shows it (an icon already rising keeps going).
void ShowRisingIcon(engine::GameObject& icon);

// The hunger bubble (hidden) and the three rising icons (hidden) on the canvas; the bubble is returned.
engine::GameObject& BuildNeedBubbles(engine::Transform& canvas);

}  // namespace game
