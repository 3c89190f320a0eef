// The rocket runner's world: the spawner of rocks, enemies and pick-ups, the hazards that drift left and
// take rocket hits, the pick-ups, the repeating background layers and the object remover.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game::rocket {

class Manager;
class Player;

// What comes with an obstacle from the draw v (pick-ups at all) and w (three coins or one and a chance).
enum class PickUps { kNone, kThreeCoins, kCoinAndChance };
PickUps PickUpsFor(float v, float w);
// The chance of the one-coin group: health on u, else a power-up on u2.
enum class Bonus { kNone, kHealt, kPowerUp };
Bonus BonusFor(float u, float u2);
// An enemy comes on a draw of 0.75 or more.
bool EnemyFor(float u);

class Generate : public engine::Behaviour {
 public:
  static constexpr float kPickUpDxMin = 1.5f, kPickUpDxMax = 5.5f, kPickUpDy = 2.5f;

  std::shared_ptr<const engine::ObjectTemplate> rocks, enemies, coins, healts, powerUps;
  std::int32_t createCoinsAfterNObstacles = 30;
  engine::Ref<Manager> manager;
  float SpawnInterval = 1.5f;
  float _nextSpawn = 0;
  bool createdCoin = false;
  std::int32_t countObstacles = 0;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void FixedUpdate() override;

  void CreateObstacle();
  void CreateEnemy();
  void CreateCoin(engine::Vector3 pos);
  void CreateHealtAndPowerUp(engine::Vector3 pos);
  engine::Task invokeCreateObstacle(float seconds);

 private:
  engine::Vector3 PickUpPlace(engine::Vector3 pos) const;
};

// Past this x nothing of the world is seen again: what the kill zone could not meet (a part the ship
// destroyed took its collider) goes there.
inline constexpr float kFarBehind = -20;

// A rock pair or an enemy: drifts left, perhaps bobs, takes two hits, scores when destroyed.
class Hazard : public engine::Behaviour {
 public:
  engine::Vector2 velocity{-4, 0};
  std::int32_t HP = 2;
  std::shared_ptr<engine::Sprite> damagedEnemy;
  float heigthRange = 0;
  engine::Ref<Manager> manager;
  bool moveY = false;
  float velocityY = 0;
  bool downY = true;
  engine::Ref<engine::SpriteRenderer> ren;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void Hurt() { HP -= 1; }
  void Death();

 protected:
  // The kind's numbers: its child, heights, bobbing chance and speeds, score on death.
  struct Kind {
    const char* child;
    float low, high;         // the height range and the bobbing turns
    float bobChance;         // bobs on a draw above this
    float downMin, downMax;  // vertical speed draws
    float upMin, upMax;
    std::int32_t deathScore;
  };
  virtual const Kind& kind() const = 0;
  // The velocity of a bobbing one for this frame.
  virtual engine::Vector2 BobVelocity(float flash, float frameTime) const = 0;

 private:
  engine::Rigidbody2D* body() const;
};

class Obstacle final : public Hazard {
 protected:
  const Kind& kind() const override;
  engine::Vector2 BobVelocity(float flash, float frameTime) const override {
    return {velocity.x * flash, velocityY * frameTime};
  }
};

class Enemy final : public Hazard {
 protected:
  const Kind& kind() const override;
  engine::Vector2 BobVelocity(float flash, float frameTime) const override {
    return {frameTime * velocity.x * flash * 10, velocityY * 5 * frameTime};
  }
};

// A pick-up drifting left until the ship takes it.
class PickUp : public engine::Behaviour {
 public:
  engine::Vector2 velocity{-4, 0};
  engine::Ref<Manager> manager;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  virtual engine::Vector2 Drift(float flash) const = 0;
};

class Coin final : public PickUp {
 protected:
  engine::Vector2 Drift(float flash) const override;
};

class Healt final : public PickUp {
 protected:
  engine::Vector2 Drift(float flash) const override { return {velocity.x * flash, velocity.y}; }
};

class PowerUp final : public PickUp {
 protected:
  engine::Vector2 Drift(float flash) const override { return {velocity.x * flash, velocity.y}; }
};

// The layer's x for a ship distance: it slides from 0 to -distance and jumps back.
float ScrollX(float pos, float speed, float powerUpFlash, std::int32_t distance);

class Scroll : public engine::Behaviour {
 public:
  float speed = 0;
  std::int32_t distance = 8;
  engine::Ref<engine::GameObject> player;
  engine::Ref<Player> playerCode;
  engine::Ref<Manager> manager;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
};

class Destroyer : public engine::Behaviour {
 public:
  bool destroyOnAwake = false;
  float awakeDestroyDelay = 0;
  bool findChild = false;
  std::string namedChild;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Awake() override;

  void DestroyChild();
  void HideChild();
  void DestroyObject();
};

}  // namespace game::rocket
