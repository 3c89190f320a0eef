// The pet's needs while a house scene runs: health, fullness and hygiene fall on repeating timers, a
// hungry pet looks sad and asks for food once per scene, and a dirty, full pet now and then leaves a
// dropping in its own room.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class DataInicialization;
class ScriptManager;

// Needs never rise above this.
inline constexpr int kNeedFull = 100;
// Raises the needs, none past full: a scene without need bars would otherwise keep (and save) a need
// near 200 after a magic food. A stored value above full reads as it is; the bars cut it back.
void AddToNeeds(DataInicialization& data, float salud, int hambre, float higiene);

// Below this fullness the pet is hungry.
inline constexpr int kHungryBelow = 20;

class CareManager : public engine::Behaviour {
 public:
  CareManager();

  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> dialogHambreBox;
  bool yaSeActivoDialogoHambre = false;
  engine::Ref<engine::SpriteRenderer> rendererBoca;
  int pooRandom = 0;
  std::vector<std::string> PoopTemp;
  std::vector<int> Poop;
  engine::Ref<engine::GameObject> pooContainer;
  // Inclusive on both ends; a test fixes it.
  std::function<int(int low, int high)> randomRange;

  void Start() override;
  void Update() override;

  void RestaHealth();
  void RestaHambre();
  void RestaHigiene();
  void ChecaEstadoAnimoTriste();
  // A copy of the scene's dropping kind at `where`, under the droppings' container; none without a
  // template.
  engine::GameObject* MakeDropping(engine::Vector3 where);

 private:
  void ReadDroppingKinds();
  void SadPose(bool hungry);
};

// On each dropping: it keeps itself under the container tagged "PooContainer".
class Poop : public engine::Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace game
