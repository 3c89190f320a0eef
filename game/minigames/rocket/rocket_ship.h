// The rocket runner's ship: thrust while the finger is held, the tilt, the blink, contacts with rocks,
// enemies and pick-ups, the power-up bubble and its timed end; the wreck, firing and the projectile.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class Rigidbody2D;
class Runtime;
class SpriteRenderer;
}  // namespace engine

namespace game::rocket {

class Manager;

// The tilt in degrees for a vertical speed: nose up to 25 at `divVelocity`, down to -55 at a third of it.
float TiltFor(float verticalSpeed, float divVelocity);

class Player : public engine::Behaviour {
 public:
  static constexpr float kFirstBlinkWait = 5, kLastBlinkWait = 2;
  static constexpr std::int32_t kHitBlink = 40, kEndingBlink = 100;

  engine::Vector2 jumpForce{0, 300};
  std::shared_ptr<const engine::ObjectTemplate> playerDead;
  float divVelocity = 1;
  bool IgnoreDead = false;
  float pos = 0;
  std::shared_ptr<const engine::ObjectTemplate> explosion;
  engine::Ref<engine::GameObject> bubble;
  float anglePlayer = 0;
  bool keyPress = false;
  engine::Ref<Manager> manager;
  std::int32_t blinkPlayer = 0;
  bool powerUpOn = false;
  float powerUpVelocity = 0.35f;
  engine::Ref<engine::GameObject> evento;
  float posicionX = 0;
  std::int32_t coinReward = 0;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void Die();
  // One per power-up taken: the bubble's end, on the scaled game clock.
  engine::Task PowerUpOff();
  void OnExplode();

  // Power-ups whose end has not come yet; the bubble stays up while any runs.
  int runningPowerUps() const { return runningPowerUps_; }

 private:
  void TakeCoin(engine::GameObject& coin);
  void TakePowerUp(engine::GameObject& pickUp);
  engine::Rigidbody2D* body() const;
  int runningPowerUps_ = 0;
  bool dead_ = false;
};

// The wreck thrown up and to the right with its two sounds.
class PlayerDead : public engine::Behaviour {
 public:
  static constexpr engine::Vector2 kThrow{80, 80};
  engine::Ref<Manager> manager;
  void Start() override;
};

// Fires on the "Fire1" button from its own place.
class Gun : public engine::Behaviour {
 public:
  std::shared_ptr<const engine::ObjectTemplate> rocket;
  float speed = 20;
  void VisitFields(engine::FieldVisitor& visit) override;
  void Update() override;
};

// The projectile: hurts rocks' upper parts and enemies, explodes on other things, lives 5 s.
class Rocket : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 5;
  std::shared_ptr<const engine::ObjectTemplate> explosion;
  engine::Ref<Manager> manager;
  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnExplode();

 private:
  void Touch(engine::GameObject& other);
  bool spent_ = false;
};

// A keyboard thrust for a test body: up arrow held pushes it up.
class SpaceShip : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody2D> rigidNave;
  float fuerza = 0;
  void VisitFields(engine::FieldVisitor& visit) override;
  void Awake() override;
  void Update() override;
  void MovimientoNave();
};

// An effect copied from a template: its own sound only while the game's effects are on.
engine::GameObject* CreateEffect(engine::Runtime& runtime, const engine::ObjectTemplate* effect,
                                 engine::Vector3 at, engine::Quaternion rotation);

}  // namespace game::rocket
