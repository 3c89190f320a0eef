// The jumper's character, its columns and the pick-up items: the character charges and releases its
// jump, lands on column tops, dies below the line and comes back on a continue; a column tells the
// character that it landed and, once, that it scored; an item sends its messages when touched.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/operations.h"
#include "engine/time/task.h"
#include "game/minigames/jumper/zlp_types.h"

namespace engine {
class AudioClip;
class GameObject;
class ObjectTemplate;
class ParticleSystem;
}  // namespace engine

namespace game::Zintaloop {

class ZLPPlayer : public engine::Behaviour, public engine::OperationOwner {
 public:
  engine::Ref<engine::GameObject> thisTransform;
  engine::Ref<engine::GameObject> gameController;
  float jumpChargeSpeed = 30;
  float jumpPower = 2;
  float jumpChargeMax = 20;
  bool autoJump = true;
  engine::Ref<engine::GameObject> powerBar;
  float moveSpeed = 4;
  // The effects are the character's children of these names.
  engine::Ref<engine::ParticleSystem> jumpEffect, landEffect, perfectEffect;
  // Clip names of the character's clip player.
  std::string animationJumpStart, animationJumpEnd, animationFullPower, animationFalling, animationLanded;
  std::shared_ptr<engine::AudioClip> soundStartJump, soundEndJump, soundLand, soundCrash, soundPerfect;
  std::string soundSourceTag = "GameController";
  engine::Ref<engine::GameObject> soundSource;
  bool startJump = false;
  bool isJumping = false;
  bool isLanded = false;
  bool isFalling = false;
  bool isDead = false;

  void VisitFields(engine::FieldVisitor& visit) override;
  void VisitOperations(engine::OperationTable& table) override;
  void Start() override;
  void Update() override;

  void StartJump(bool playerAutoJump);
  void EndJump();
  void Die();
  void NotDead();
  void PerfectLanding(int streak);
  engine::Task Rescale(float targetScale);
  void PlayerLanded();
  void ChangeScore(engine::GameObject* landedObject);

 private:
  void PlayClip(const std::string& name, bool stopFirst = true) const;
  void SetPitch(float pitch) const;
  void ShowCharge() const;
};

class ZLPColumn : public engine::Behaviour, public engine::OperationOwner {
 public:
  engine::Ref<engine::GameObject> thisTransform;
  bool giveBonus = true;
  bool movingColumn = false;
  float startingHeight = 0;
  engine::Vector2 moveRange;
  float moveSpeed = 1;

  void VisitFields(engine::FieldVisitor& visit) override;
  void VisitOperations(engine::OperationTable& table) override;
  void Start() override;
  void Update() override {}
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void SetMoveRange(engine::Vector2 newMoveRange) { moveRange = newMoveRange; }
  void NoBonus() { giveBonus = false; }
};

// The motion a moving-column template brings: up and down within the column's stored height range,
// from its starting height, at its speed.
class ColumnSway : public engine::Behaviour {
 public:
  void FixedUpdate() override;

 private:
  float phase_ = 0;
  bool begun_ = false;
};

class ZLPItem : public engine::Behaviour {
 public:
  std::string hitTargetTag = "Player";
  std::vector<Types::TouchFunction> touchFunctions;
  std::string playerPrefsName;
  float playerPrefsValue = 0;
  std::string hitEffect;  // the effect template's resource path
  std::shared_ptr<engine::AudioClip> soundHit;
  std::string soundSourceTag = "GameController";

  void VisitFields(engine::FieldVisitor& visit) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool collected_ = false;
};

}  // namespace game::Zintaloop
