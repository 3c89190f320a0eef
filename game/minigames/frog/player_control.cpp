/*
 * Runs the frog's turn: aim, throw the tongue, get pulled, then land or die. Update acts on flags
 * that the other methods set. A tap reaches LaunchTongue; EndTongueBehaviour on the tip then
 * answers contacts through ReturnTongue, ContinueRotation or MoveCharacterToUP, and the end of a
 * pull leads to Restart(true) or CharacterDead. During a pull the frog hangs under the tongue
 * instead of the reverse, so the parent changes must keep their order. CameraShake is separate: it
 * jitters the camera and then brings it home.
 */
#include "game/minigames/frog/player_control.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/time/time_state.h"
#include "game/core/state/run_random.h"
#include "game/minigames/frog/frog_fields.h"
#include "game/minigames/frog/game_controller.h"
#include "game/minigames/frog/level_manager.h"

namespace game::frog {
namespace {

constexpr float kBodyTilt = 50;
constexpr float kPointerStart = 180;

engine::Transform* Part(engine::GameObject& frog, const char* path) {
  engine::Transform* part = frog.transform().Find(path);
  if (!part) engine::Log::Error(std::string("the frog \"") + frog.name() + "\" has no part \"" + path + "\"");
  return part;
}

void Tilt(const engine::Ref<engine::Transform>& body, float degrees) {
  if (engine::Transform* b = body.Get()) b->SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

// --- PlayerControl ----------------------------------------------------------------------------------

void PlayerControl::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("characterSpeed", characterSpeed);
  visit("speedTongue", speedTongue);
  visit("speedIndicator", speedIndicator);
  visit("launchTongueSFX", ClipField(launchTongueSFX));
  visit("crashSFX", ClipField(crashSFX));
  visit("scoreSFX", ClipField(scoreSFX));
}

void PlayerControl::Awake() {
  FindParts();
}

void PlayerControl::FindParts() {
  engine::GameObject& frog = gameObject();
  bodyTop = Part(frog, kBodyTopPath);
  indicatorTransform = Part(frog, kIndicatorPath);
  indicatorDirection = Part(frog, kIndicatorDirectionPath);
  tongueTransform = Part(frog, kTonguePath);
  if (engine::Transform* tongue = tongueTransform.Get()) {
    tongueLine = tongue->gameObject().GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = tongueLine.Get()) line->SetPositionCount(2);
  }
  endTongue = Part(frog, kEndTonguePath);
  if (engine::Transform* smoke = Part(frog, kSmokePath)) smokeFX = &smoke->gameObject();
  if (engine::Transform* tip = endTongue.Get()) {
    // Reuses a contact component already on the tip, so finding the parts again doesn't leave two
    // of them answering each touch.
    auto& contacts = tip->gameObject().GetComponent<EndTongueBehaviour>()
                         ? *tip->gameObject().GetComponent<EndTongueBehaviour>()
                         : tip->gameObject().AddComponent<EndTongueBehaviour>();
    contacts.playerControl = this;
  }
}

void PlayerControl::Start() {
  myCamera = engine::Camera::main();
  myCircleColider2D = gameObject().GetComponent<engine::CircleCollider2D>();
  if (engine::Transform* tip = endTongue.Get())
    circleColliderEndTongue = tip->gameObject().GetComponent<engine::CircleCollider2D>();
  if (GameController* controller = GameController::Live(*this)) {
    myAudioSource = controller->audioGame.frogAudioSource;
    crashingFX = controller->crashingFX;
  }
  ShowIndicator(false);
  // Remembered as the place on the start platform to which Restart(false) and AppearCharacter
  // return the frog.
  startPosition = transform().position();
  if (engine::GameObject* start = StartPlatform()) {
    currentPlatform = start;
    transform().SetParent(&start->transform(), true);
  }
  started_ = true;
}

engine::GameObject* PlayerControl::StartPlatform() const {
  GameController* controller = GameController::Live(*this);
  LevelManager* level = controller ? controller->levelManager.Get() : nullptr;
  return level ? level->startPlatform.Get() : nullptr;
}

void PlayerControl::SetLinePoint(int index, engine::Vector3 point) {
  lineRenderTongue[index] = point;
  if (engine::LineRenderer* line = tongueLine.Get()) line->SetPosition(index, point);
}

void PlayerControl::ShowIndicator(bool shown) {
  if (engine::Transform* pointer = indicatorTransform.Get()) pointer->gameObject().SetActive(shown);
}

void PlayerControl::Play(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  Utilities::PlaySFX(myAudioSource.Get(), clip, volume, false);
}

void PlayerControl::SetDeath(bool dead) {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool("IsDeath", dead);
}

void PlayerControl::Update() {
  const float dt = engine::Time::deltaTime();
  if (engine::Time::timeScale() == 0) return;
  if (engine::Input::touchCount() == 1 && isControlActivated) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::kBegan) LaunchTongue(touch.position);
  }
  if (rotateIndicator)
    if (engine::Transform* pointer = indicatorTransform.Get())
      pointer->SetLocalEulerAngles({0, 0, pointer->localEulerAngles().z + speedIndicator});
  // speedTongue carries the direction in its sign: positive reaches out, negative comes back along
  // the same line.
  if (moveTongue)
    if (engine::Transform* tip = endTongue.Get()) {
      tip->SetPosition(tip->position() + directionTongueTravel * (speedTongue * dt));
      SetLinePoint(1, {tip->localPosition().x, tip->localPosition().y, 0});
    }
  if (moveCharacter) {
    // The distance is squared: a goal of 0.001 ends the pull about 0.03 units away, and 0.8 about
    // 0.9 units away.
    if (SquaredDistance(transform().position(), positionToReach) <= minDistanceToGoal) {
      if (characterGoToNextPlatform)
        Restart(true);
      else
        CharacterDead();
      return;
    }
    Pull();
  }
  if (movePlatformToDown)
    if (engine::GameObject* standing = currentPlatform.Get())
      standing->transform().Translate(engine::Vector3{speedPlatform.x, speedPlatform.y, 0} * dt);
}

void PlayerControl::Pull() {
  transform().SetPosition(
      MoveToward(transform().position(), positionToReach, engine::Time::deltaTime() * characterSpeed));
  // During a pull the frog is a child of the tongue, so its local position is in the tongue's
  // space and draws point 0 toward the tip, which stays put.
  SetLinePoint(0, {transform().localPosition().x, transform().localPosition().y, 0});
}

void PlayerControl::LaunchTongue(engine::Vector2 tapPosition) {
  engine::Camera* camera = myCamera.Get();
  if (!camera) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint({tapPosition.x, tapPosition.y, 0});
  if (world.y > kIgnoredAboveY) return;
  engine::Transform* tip = endTongue.Get();
  engine::Transform* aim = indicatorDirection.Get();
  if (!tip || !aim) return;
  rotateIndicator = false;
  engine::Vector3 direction = aim->position() - tip->position();
  direction.z = 0;
  // Gives a unit vector: (3, 4) has length 5 and becomes (0.6, 0.8). If aim and tip coincide the
  // throw goes straight up, which avoids dividing by zero.
  const float length = direction.Length();
  directionTongueTravel = length > 0 ? direction / length : engine::Vector3{0, 1, 0};
  moveTongue = true;
  if (engine::CircleCollider2D* trigger = circleColliderEndTongue.Get()) trigger->SetEnabled(true);
  Tilt(bodyTop, kBodyTilt);
  Play(launchTongueSFX, 1);
  speedTongue = std::fabs(speedTongue);
  ShowIndicator(false);
  isControlActivated = false;
}

// Answers a touch on a wall. Contact with the frog counts from here on, and a second wall touch
// keeps the tongue coming back, since the speed is forced negative rather than flipped.
void PlayerControl::ReturnTongue() {
  tongueCanCollide = true;
  speedTongue = -std::fabs(speedTongue);
}

void PlayerControl::ContinueRotation() {
  // The tip starts out at the frog and may touch it when thrown; such touches are ignored until
  // ReturnTongue has turned the tongue round.
  if (!tongueCanCollide) return;
  Tilt(bodyTop, 0);
  tongueCanCollide = false;
  moveTongue = false;
  if (engine::CircleCollider2D* trigger = circleColliderEndTongue.Get()) trigger->SetEnabled(false);
  if (engine::Transform* tip = endTongue.Get()) tip->SetLocalPosition(kTipRest);
  SetLinePoint(1, {});
  ShowIndicator(true);
  rotateIndicator = true;
  isControlActivated = true;
}

// Starts the pull toward a caught platform or the top spikes. The flag and distance it sets pick
// the ending in Update: Restart(true) for a platform, CharacterDead for the spikes.
void PlayerControl::MoveCharacterToUP(engine::GameObject& objectDetected, bool isPlatform) {
  engine::Transform* parent = transform().parent();
  if (parent && parent->gameObject().name() == objectDetected.name()) return;  // the one it stands on
  engine::Transform* tongue = tongueTransform.Get();
  engine::Transform* tip = endTongue.Get();
  if (!tongue || !tip) return;
  moveTongue = false;
  if (engine::CircleCollider2D* trigger = circleColliderEndTongue.Get()) trigger->SetEnabled(false);
  // The tongue leaves the frog before the frog goes under the tongue, or each would be the other's
  // parent. The tongue then stays where it is while the frog moves along it.
  tongue->SetParent(nullptr, true);
  transform().SetParent(tongue, true);
  movePlatformToDown = false;
  lastPlatform = currentPlatform;
  currentPlatform = &objectDetected;
  // The frog aims for the x of the tip, 0.5 above the object's position: a platform at y 2.5 gives
  // a target y of 3.
  positionToReach = {tip->position().x, objectDetected.transform().position().y + 0.5f, 0};
  Tilt(bodyTop, 0);
  moveCharacter = true;
  GameController* controller = GameController::Live(*this);
  if (!isPlatform) {
    characterGoToNextPlatform = false;
    minDistanceToGoal = 0.8f;
    return;
  }
  if (objectDetected.transform().childCount() > 0)
    if (auto* fly =
            objectDetected.transform().GetChild(0)->gameObject().GetComponentInChildren<FlyBehaviour>())
      fly->FlyHidden();
  // Must come before PlacePlatform, which moves the container back to its start and would take
  // this platform along. Detaching also stops it following the container's animation, so
  // positionToReach stays right.
  objectDetected.transform().SetParent(nullptr, true);
  if (controller) {
    if (LevelManager* level = controller->levelManager.Get()) level->PlacePlatform();
    if (engine::GameObject* coin = controller->coinAInstanciar.Get()) {
      engine::GameObject& effect =
          runtime()->Instantiate(*coin, objectDetected.transform().position(), engine::Quaternion{});
      if (auto* collider = effect.GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
      runtime()->Destroy(effect, 0.5f);
    }
  }
  characterGoToNextPlatform = true;
  minDistanceToGoal = 0.001f;
}

// With true it settles the frog on the platform just reached, scores and lets it aim again. With
// false it puts the frog back on the start platform, with control off until EnableCharacter.
void PlayerControl::Restart(bool isAlive) {
  GameController* controller = GameController::Live(*this);
  if (isAlive) {
    if (controller) controller->IncreaseScore();
    movePlatformToDown = true;
    moveCharacter = false;
    Play(scoreSFX, 0.6f);
    LevelManager* level = controller ? controller->levelManager.Get() : nullptr;
    // The container that PlacePlatform refilled has waited at its start; it slides in now, while
    // the reached platform drops to y -2.7 and the one left behind to -7.5.
    if (level)
      if (ContainerBehaviour* mover = level->currentScriptContainer.Get()) mover->SetEnabled(true);
    if (engine::GameObject* next = currentPlatform.Get())
      if (auto* mover = next->GetComponent<PlatformBehaviour>()) mover->MoveDown(false);
    if (engine::GameObject* previous = lastPlatform.Get())
      if (auto* mover = previous->GetComponent<PlatformBehaviour>()) mover->MoveDown(true);
  } else {
    transform().SetParent(nullptr, true);
    transform().SetPosition(startPosition);
    Tilt(bodyTop, 0);
    SetDeath(false);
    if (engine::CircleCollider2D* own = myCircleColider2D.Get()) own->SetEnabled(true);
    currentPlatform = StartPlatform();
  }
  if (engine::GameObject* standing = currentPlatform.Get())
    transform().SetParent(&standing->transform(), true);
  // The frog must be off the tongue by now, which the parent changes above see to, or making the
  // tongue its child would close a loop.
  if (engine::Transform* tongue = tongueTransform.Get()) {
    tongue->SetParent(&transform(), true);
    tongue->SetLocalPosition({});
    tongue->SetLocalRotation({});
    tongue->gameObject().SetActive(true);
  }
  SetLinePoint(0, {});
  SetLinePoint(1, {});
  if (engine::Transform* tip = endTongue.Get()) tip->SetLocalPosition(kTipRest);
  tongueCanCollide = false;
  if (engine::Transform* pointer = indicatorTransform.Get())
    pointer->SetLocalEulerAngles({0, 0, kPointerStart});
  ShowIndicator(isAlive);
  rotateIndicator = isAlive;
  isControlActivated = isAlive;
}

void PlayerControl::CharacterDead() {
  moveCharacter = false;
  Tilt(bodyTop, 0);
  SetDeath(true);
  // Stays off until Restart(false), so the frog can't set off another death while it is moved
  // away.
  if (engine::CircleCollider2D* own = myCircleColider2D.Get()) own->SetEnabled(false);
  transform().SetParent(nullptr, true);
  Play(crashSFX, 1);
  if (engine::GameObject* crash = crashingFX.Get()) {
    crash->transform().SetPosition(transform().position());
    crash->SetActive(true);
  }
  transform().SetPosition({-6, 0, 0});
  engine::GameObject* standing = currentPlatform.Get();
  engine::GameObject* previous = lastPlatform.Get();
  // When the pull ended on the top spikes, they are currentPlatform; they don't carry the tag, so
  // this test leaves them in place.
  if (standing && standing->CompareTag("Platform"))
    standing->transform().SetPosition({previous ? previous->transform().position().x : 0, -7.5f, 0});
  if (previous) previous->transform().SetPosition({previous->transform().position().x, -7.5f, 0});
  // Comes after the platforms were put below, because the start platform can be one of them. The
  // end of its rise calls AppearCharacter.
  if (engine::GameObject* start = StartPlatform())
    if (auto* mover = start->GetComponent<PlatformBehaviour>()) mover->MoveUp();
  if (engine::Transform* tongue = tongueTransform.Get()) {
    tongue->gameObject().SetActive(false);
    tongue->SetParent(&transform(), true);
  }
  ShowIndicator(false);
  if (GameController* controller = GameController::Live(*this)) controller->GameOver();
}

// Called when the start platform has risen; it leaves input alone, which EnableCharacter turns on.
void PlayerControl::AppearCharacter() {
  if (engine::GameObject* smoke = smokeFX.Get()) smoke->SetActive(true);
  transform().SetPosition(startPosition);
}

void PlayerControl::EnableCharacter() {
  isControlActivated = true;
  rotateIndicator = true;
  ShowIndicator(true);
}

void PlayerControl::DisableCharacter() {
  if (engine::CircleCollider2D* own = myCircleColider2D.Get()) own->SetEnabled(false);
  moveCharacter = moveTongue = movePlatformToDown = false;
  if (engine::GameObject* start = StartPlatform())
    if (auto* mover = start->GetComponent<PlatformBehaviour>())
      start->transform().SetPosition(mover->startPosition);
}

engine::TaskHandle PlayerControl::ActivaMoneda(engine::GameObject& go) {
  engine::Ref<engine::GameObject> target = &go;
  // The holder is a parameter rather than a capture: parameters are kept in the coroutine's frame,
  // while the lambda object is gone at the end of this statement, long before the wait is over.
  // The object may be gone by then too, so it is looked up after the wait and tested.
  return StartCoroutine([](engine::Ref<engine::GameObject> holder) -> engine::Task {
    co_await engine::WaitForSeconds(1.5f);
    engine::GameObject* g = holder.Get();
    engine::Transform* coin = g ? g->transform().Find("Coin") : nullptr;
    if (coin)
      coin->gameObject().SetActive(true);
    else
      engine::Log::Info("Esta desactivada");
  }(target));
}

void PlayerControl::OnTriggerEnter2D(engine::Collider2D& other) {
  // Contacts before Start are ignored, since the start position and platform are not set yet.
  if (other.gameObject().name() != "Spikes_bottom" || !started_) return;
  isControlActivated = moveTongue = movePlatformToDown = false;
  CharacterDead();
}

// --- EndTongueBehaviour -----------------------------------------------------------------------------

void EndTongueBehaviour::OnTriggerEnter2D(engine::Collider2D& other) {
  PlayerControl* frog = playerControl.Get();
  auto* trigger = gameObject().GetComponent<engine::CircleCollider2D>();
  // MoveCharacterToUP and ContinueRotation switch the trigger off; a contact still delivered after
  // that must not start another pull.
  if (!frog || (trigger && !trigger->enabled())) return;
  engine::GameObject& hit = other.gameObject();
  if (hit.CompareTag("Wall")) {
    frog->ReturnTongue();
  } else if (hit.CompareTag("Player")) {
    frog->ContinueRotation();
  } else if (hit.CompareTag("Fly")) {
    if (auto* fly = hit.GetComponent<FlyBehaviour>()) fly->FlyDead();
    if (GameController* controller = GameController::Live(*this)) controller->IncreaseFlies(1);
  } else if (hit.CompareTag("Platform")) {
    frog->MoveCharacterToUP(hit, true);
  } else if (hit.name() == "Spikes_top") {
    frog->MoveCharacterToUP(hit, false);
  }
}

// --- CameraShake ------------------------------------------------------------------------------------

void CameraShake::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("shakeAmount", shakeAmount);
  visit("cameraSpeed", cameraSpeed);
}

void CameraShake::Start() {
  startPosition = transform().localPosition();
  SetEnabled(false);
}

void CameraShake::Update() {
  if (engine::Time::timeScale() == 0) return;
  const float dt = engine::Time::deltaTime();
  if (shakeDuration > 0) {
    auto& random = RunRandom();
    engine::Vector3 offset;
    // Draws again until the offset lies within a unit ball, which favours no direction: (0.9, 0.9,
    // 0) has length 1.27 and is thrown away.
    do {
      offset = {random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    } while (offset.Length() > 1);
    engine::Vector3 p = transform().localPosition() + offset * shakeAmount;
    p.z = startPosition.z;
    transform().SetLocalPosition(p);
    shakeDuration -= dt;
    return;
  }
  shakeDuration = 0;
  const engine::Vector3 p = transform().localPosition();
  const engine::Vector3 d = startPosition - p;
  const float step = cameraSpeed * dt;
  // Returns at a steady cameraSpeed. A gap no longer than the step snaps to the start, which
  // prevents overshoot and a division by zero when the gap is 0.
  transform().SetLocalPosition(d.Length() <= step ? startPosition : p + d / d.Length() * step);
  if (transform().localPosition().y == startPosition.y) SetEnabled(false);
}

}  // namespace game::frog
