// The frog: the turning pointer, the tongue and its tip, the pull up to a grabbed platform, the landing
// that scores, the sinking platform, the deaths and the reset; and the camera's shake at game over.
#pragma once

#include <array>
#include <memory>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class CircleCollider2D;
class Collider2D;
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

namespace game::frog {

class EndTongueBehaviour;

// The frog template's parts, by their names under the frog.
inline constexpr const char* kBodyTopPath = "BodyTop";
inline constexpr const char* kIndicatorPath = "Indicator";
inline constexpr const char* kIndicatorDirectionPath = "Indicator/Direction";
inline constexpr const char* kTonguePath = "Tongue";
inline constexpr const char* kEndTonguePath = "Tongue/EndTongue";
inline constexpr const char* kSmokePath = "Smoke";

class PlayerControl : public engine::Behaviour {
 public:
  static constexpr float kIgnoredAboveY = 5;  // taps up there are the menus' buttons
  static constexpr engine::Vector3 kTipRest{0, 0, -1.5f};

  // Template values.
  float characterSpeed = 5;
  float speedTongue = 1;
  float speedIndicator = 1.5f;
  std::shared_ptr<engine::AudioClip> launchTongueSFX, crashSFX, scoreSFX;

  // Parts, found under the frog when it is made.
  engine::Ref<engine::Transform> bodyTop, tongueTransform, endTongue, indicatorTransform, indicatorDirection;
  engine::Ref<engine::GameObject> smokeFX;

  // Run-time state.
  engine::Ref<engine::Camera> myCamera;
  engine::Ref<engine::CircleCollider2D> myCircleColider2D, circleColliderEndTongue;
  engine::Ref<engine::AudioSource> myAudioSource;
  engine::Ref<engine::GameObject> crashingFX;
  std::array<engine::Vector3, 2> lineRenderTongue{};  // the tongue's two points, in its local space
  engine::Ref<engine::LineRenderer> tongueLine;       // draws them
  engine::Ref<engine::GameObject> currentPlatform, lastPlatform;
  engine::Vector3 directionTongueTravel, positionToReach, startPosition;
  engine::Vector2 speedPlatform{0, -0.34f};
  bool isControlActivated = false, rotateIndicator = false, moveTongue = false, moveCharacter = false;
  bool movePlatformToDown = false, characterGoToNextPlatform = false, tongueCanCollide = false;
  float minDistanceToGoal = 0.001f;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void EnableCharacter();
  void DisableCharacter();
  void Restart(bool isAlive);
  void LaunchTongue(engine::Vector2 tapPosition);
  void ReturnTongue();
  void ContinueRotation();
  void MoveCharacterToUP(engine::GameObject& objectDetected, bool isPlatform);
  void CharacterDead();
  void AppearCharacter();
  engine::TaskHandle ActivaMoneda(engine::GameObject& go);

 private:
  void FindParts();
  void SetLinePoint(int index, engine::Vector3 point);
  void Pull();
  void ShowIndicator(bool shown);
  void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume);
  void SetDeath(bool dead);
  engine::GameObject* StartPlatform() const;
  bool started_ = false;
};

// On the tongue's tip: what the tip touches decides what the frog does.
class EndTongueBehaviour : public engine::Behaviour {
 public:
  engine::Ref<PlayerControl> playerControl;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Shakes the camera while shakeDuration lasts, then brings it back to where it started.
class CameraShake : public engine::Behaviour {
 public:
  float shakeDuration = 0, shakeAmount = 0.1f, cameraSpeed = 0.9f;
  engine::Vector3 startPosition;

  void VisitFields(engine::FieldVisitor& visit) override;
  void Start() override;
  void Update() override;
};

}  // namespace game::frog
