// The frog game's level: a pool of platforms hung one at a time into a cycle of containers that slide
// in above the frog, a fly on each, the movers of platforms and containers, the flies and the spikes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class GameObject;
class ObjectTemplate;
}  // namespace engine

namespace game::frog {

// Slides its platform to a target; the start platform's rise ends with the frog shown on it again.
class PlatformBehaviour : public engine::Behaviour {
 public:
  float speed = 6;
  engine::Vector3 startPosition, positionToReach;
  bool isMovingUp = false;

  void Awake() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visit) override;
  void MoveDown(bool moveOutCamera);
  void MoveUp();
};

// Slides its container to where the frog's next platform waits.
class ContainerBehaviour : public engine::Behaviour {
 public:
  static constexpr engine::Vector3 kInView{0, 2.5f, 0};
  float speed = 6;
  engine::Vector3 positionToReach = kInView;

  void Awake() override;
  void Update() override;
  void VisitFields(engine::FieldVisitor& visit) override;
};

// On the child of a fly's holder: the tongue eats it or the frog's grab hides it.
class FlyBehaviour : public engine::Behaviour {
 public:
  void FlyDead();
  void FlyHidden();
  // Back in the parking place, alive and shown.
  void Restart();

 private:
  void LeavePlatform();
  engine::Animator* animator() const;
};

// The spikes stay where the scene put them whatever moves around them.
class SpikesPosition : public engine::Behaviour {
 public:
  engine::Vector2 posicion;
  void Start() override;
  void Update() override;
};

class LevelManager : public engine::Behaviour {
 public:
  static constexpr float kParkedX = -29;

  // Scene values.
  engine::Ref<engine::GameObject> platform;                        // the template
  std::shared_ptr<const engine::ObjectTemplate> platformTemplate;  // what `platform` belongs to
  int amountPlatforms = 3;
  float minWidthSize = 1.6f, maxWidthSize = 3.2f;
  engine::Ref<engine::GameObject> startPlatform, parentPlatforms;
  float minX = -1.2f, maxX = 1.2f, minY = -0.3f, maxY = 0.3f;
  std::vector<engine::Ref<engine::GameObject>> containersCycle;
  int containersPerLevel = 5;
  std::vector<float> containerSpeed{1};

  // Run-time state.
  std::vector<engine::Ref<engine::GameObject>> platformsList;
  engine::Ref<engine::GameObject> parentFlies;
  std::vector<engine::Ref<engine::GameObject>> fliesList;
  std::vector<engine::Ref<engine::Animator>> containerAnimatorList;
  engine::Ref<engine::Animator> currentContainerAnimator;
  engine::Ref<engine::GameObject> container, pointPlatform;
  engine::Ref<ContainerBehaviour> currentScriptContainer;
  engine::Vector3 containerStartPosition;
  int counterPlatforms = 0, counterFlies = 0, counterContainers = -1, counterAchieve = 0;
  int counterContainerSpeed = 0;
  float currentContainerSpeed = 1;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Awake() override;
  void Start() override;

  void PlaceFirstContainer(engine::GameObject& fly);
  void PlacePlatform();
  void Restart();
  void ReplaceFlies(engine::GameObject& newFly);

 private:
  void InstantiatePlatforms();
  void InstantiateFlies(engine::GameObject& objFly);
  engine::GameObject& InstantiateObject(const engine::GameObject& obj, engine::Vector3 pos, int numberObject,
                                        engine::GameObject& parentObject);
  void NextContainer();
  void ChangeAnimationDirection();
  void EnableCurrentContainer();
  bool started_ = false;
};

// Frame-rate free moves toward a target: the factor is clamped to 1 as the game's interpolation is.
engine::Vector3 MoveToward(engine::Vector3 from, engine::Vector3 to, float factor);
float SquaredDistance(engine::Vector3 a, engine::Vector3 b);

}  // namespace game::frog
