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
#include "game/core/state/run_random.h"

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

// The needs' own clocks, in seconds: health falls each minute, fullness and hygiene every two.
inline constexpr float kHealthFallsEvery = 60, kFullnessFallsEvery = 120, kHygieneFallsEvery = 120;
// One fall of a need on its clock: by one while above one; one or below stays as it is.
float NeedAfterFall(float need);
int NeedAfterFall(int need);

// The mood check, five times a second: a hungry pet (outside a minigame) looks sad unless it is busy or
// has not greeted yet, and asks for food once per scene.
struct MoodReading {
  int fullness = kNeedFull;
  bool inMinigame = false;
  bool busy = false;  // eating, greeting a visitor, bathing, sitting or sleeping
  bool greeted = false;
  bool askedForFood = false;  // already in this scene
};
struct Mood {
  bool hungry = false;
  bool sadLook = false;
  bool asksForFood = false;
};
Mood MoodOf(const MoodReading& reading);

// A dirty (hygiene below 10), full (fullness above 90) pet in its own room, outside a minigame, may leave
// a dropping: each frame draws 1 to 7999, and four draws make one while fewer than three lie there.
bool MayLeaveDropping(float hygiene, int fullness, bool inMinigame, bool ownRoom);
bool DropsOne(int draw, int lying);

class CareManager : public engine::Behaviour {
 public:
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> dialogHambreBox;
  bool yaSeActivoDialogoHambre = false;
  engine::Ref<engine::SpriteRenderer> rendererBoca;
  int pooRandom = 0;
  std::vector<std::string> PoopTemp;
  std::vector<int> Poop;
  engine::Ref<engine::GameObject> pooContainer;
  // Inclusive on both ends; a test fixes it.
  RandomRange randomRange = RunRandomRange();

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
  void SadPose(bool sad);
};

// On each dropping: it keeps itself under the container tagged "PooContainer".
class Poop : public engine::Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace game
