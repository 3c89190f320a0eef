/*
 * Keeps a run supplied with platforms from a fixed pool and moves them with easing components.
 * Start builds the platforms and PlaceFirstContainer the flies; from then on PlacePlatform hangs
 * the next pooled platform, with a fly on it, in the current container and puts that container
 * back at its start position. The movers sleep until enabled, ease to a target and switch
 * themselves off. Counters shared by PlacePlatform, NextContainer and Restart decide which
 * container, speed, platform and fly come next.
 */
#include "game/minigames/frog/level_manager.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/time/time_state.h"
#include "game/core/state/run_random.h"
#include "game/minigames/frog/frog_fields.h"
#include "game/minigames/frog/game_controller.h"
#include "game/minigames/frog/player_control.h"

namespace game::frog {
namespace {

constexpr float kArrived = 0.001f;  // squared distance at which a mover has arrived
const engine::Vector3 kFlyParking{-9, 0, 0};

}  // namespace

// Covers a fraction of the gap, so repeated calls from the current position slow down near the
// target, and callers stop at kArrived, about 0.03 units away. At speed 6 a 0.02 s frame gives a
// factor of 0.12; a 0.25 s frame gives 1.5, which is clamped to 1 and lands without overshooting.
engine::Vector3 MoveToward(engine::Vector3 from, engine::Vector3 to, float factor) {
  const float t = std::clamp(factor, 0.0f, 1.0f);
  return from + (to - from) * t;
}

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// --- PlatformBehaviour ------------------------------------------------------------------------------

void PlatformBehaviour::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("speed", speed);
  visit("startPosition", Vector3Field(startPosition));
}

void PlatformBehaviour::Awake() {
  SetEnabled(false);
}

void PlatformBehaviour::Update() {
  if (SquaredDistance(transform().position(), positionToReach) <= kArrived) {
    // MoveUp sets this flag, so the frog is shown when the rise ends; clearing it keeps later
    // downward slides from doing the same.
    if (isMovingUp) {
      if (GameController* controller = GameController::Live(*this))
        if (PlayerControl* frog = controller->playerControlScript.Get()) frog->AppearCharacter();
      isMovingUp = false;
    }
    SetEnabled(false);
    return;
  }
  transform().SetPosition(
      MoveToward(transform().position(), positionToReach, engine::Time::deltaTime() * speed));
}

void PlatformBehaviour::MoveDown(bool moveOutCamera) {
  // Keeping x makes the platform drop straight down, to -2.7 when the frog has just landed on it
  // or to -7.5 when it was left behind.
  positionToReach = {transform().position().x, moveOutCamera ? -7.5f : -2.7f, 0};
  SetEnabled(true);
}

void PlatformBehaviour::MoveUp() {
  positionToReach = startPosition;
  isMovingUp = true;
  SetEnabled(true);
}

// --- ContainerBehaviour -----------------------------------------------------------------------------

void ContainerBehaviour::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("speed", speed);
}

void ContainerBehaviour::Awake() {
  positionToReach = kInView;
  SetEnabled(false);
}

void ContainerBehaviour::Update() {
  if (SquaredDistance(transform().position(), positionToReach) <= kArrived) {
    SetEnabled(false);
    return;
  }
  transform().SetPosition(
      MoveToward(transform().position(), positionToReach, engine::Time::deltaTime() * speed));
}

// --- FlyBehaviour -----------------------------------------------------------------------------------

engine::Animator* FlyBehaviour::animator() const {
  return gameObject().GetComponent<engine::Animator>();
}

// Moves the holder, not the fly itself, because the holder is what PlacePlatform hangs on a
// platform.
void FlyBehaviour::LeavePlatform() {
  if (engine::Transform* holder = transform().parent()) holder->SetParent(nullptr, true);
}

void FlyBehaviour::FlyDead() {
  LeavePlatform();
  if (engine::Animator* a = animator()) a->SetBool("IsDeath", true);
}

void FlyBehaviour::FlyHidden() {
  LeavePlatform();
  if (engine::Animator* a = animator()) a->SetBool("IsDeactivate", true);
}

void FlyBehaviour::Restart() {
  if (engine::Transform* holder = transform().parent()) {
    // The name must match the one LevelManager::Start gives the parking object; without a match
    // just the animator flags are reset.
    engine::GameObject* parking = runtime() ? runtime()->Find("Flies") : nullptr;
    // A fly hung on a platform again before its animation ended stays where its turn put it.
    if (parking && !holder->parent()) {
      holder->SetParent(&parking->transform(), true);
      holder->SetLocalPosition({});
    }
  }
  if (engine::Animator* a = animator()) {
    a->SetBool("IsDeath", false);
    a->SetBool("IsDeactivate", false);
  }
}

// --- SpikesPosition ---------------------------------------------------------------------------------

void SpikesPosition::Start() {
  const engine::Vector3 p = transform().position();
  posicion = {p.x, p.y};
}

// Rewriting the world position each frame cancels movement inherited from a parent.
void SpikesPosition::Update() {
  transform().SetPosition({posicion.x, posicion.y, 0});
}

// --- LevelManager -----------------------------------------------------------------------------------

void LevelManager::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("amountPlatforms", amountPlatforms);
  visit("minWidthSize", minWidthSize);
  visit("maxWidthSize", maxWidthSize);
  visit("minX", minX);
  visit("maxX", maxX);
  visit("minY", minY);
  visit("maxY", maxY);
  visit("containersPerLevel", containersPerLevel);
  visit("containerSpeed", FloatListField(containerSpeed));
}

void LevelManager::Awake() {
  // The world builder places the first platform in its own start: the pools must be there first.
  SetExecutionOrder(-100);
}

void LevelManager::Start() {
  // PlaceFirstContainer may have run this by hand already, and a second pass would build a second
  // pool.
  if (started_) return;
  started_ = true;
  amountPlatforms = std::max(amountPlatforms, 1);
  containersPerLevel = std::max(containersPerLevel, 1);
  // Restart and NextContainer index this list without a check, so it must hold at least one speed.
  if (containerSpeed.empty()) containerSpeed = {1};
  InstantiatePlatforms();
  engine::GameObject& flies = runtime()->CreateObject("Flies");
  flies.transform().SetPosition(kFlyParking);
  parentFlies = &flies;
  // Kept index for index with containersCycle, with null for an absent animator, because
  // NextContainer uses one counter for both.
  containerAnimatorList.clear();
  for (const auto& entry : containersCycle)
    containerAnimatorList.emplace_back(entry ? entry->GetComponent<engine::Animator>() : nullptr);
  if (!containersCycle.empty() && containersCycle.front())
    containerStartPosition = containersCycle.front()->transform().position();
  // A full count with the cursor at -1 makes the first PlacePlatform call NextContainer, which
  // steps to container 0.
  counterAchieve = containersPerLevel;
  counterContainers = -1;
  currentContainerSpeed = containerSpeed[0];
}

engine::GameObject& LevelManager::InstantiateObject(const engine::GameObject& obj, engine::Vector3 pos,
                                                    int numberObject, engine::GameObject& parentObject) {
  engine::GameObject& copy = runtime()->Instantiate(obj, pos, engine::Quaternion{});
  copy.transform().SetParent(&parentObject.transform(), true);
  // The index tells copies in a pool apart: the frog compares names to recognise the platform it
  // stands on, and ReplaceFlies looks for the name ending in 0.
  copy.SetName(obj.name() + std::to_string(numberObject));
  return copy;
}

void LevelManager::InstantiatePlatforms() {
  engine::GameObject* tmpl = platform.Get();
  engine::GameObject* parent = parentPlatforms.Get();
  if (!tmpl || !parent) return;
  for (int i = 0; i < amountPlatforms; ++i)
    platformsList.emplace_back(&InstantiateObject(*tmpl, {kParkedX, 0, 0}, i, *parent));
}

void LevelManager::InstantiateFlies(engine::GameObject& objFly) {
  for (int i = 0; i < amountPlatforms; ++i)
    fliesList.emplace_back(&InstantiateObject(objFly, {kParkedX, 0, 0}, i, *parentFlies));
}

// The order matters: PlacePlatform does nothing without flies, the flies need the parent that
// Start creates, and PlacePlatform finds the mover to enable.
void LevelManager::PlaceFirstContainer(engine::GameObject& fly) {
  Start();  // the pools, when the world builder comes first
  InstantiateFlies(fly);
  PlacePlatform();
  EnableCurrentContainer();
}

void LevelManager::EnableCurrentContainer() {
  if (ContainerBehaviour* mover = currentScriptContainer.Get()) mover->SetEnabled(true);
}

void LevelManager::NextContainer() {
  if (engine::Animator* running = currentContainerAnimator.Get()) running->SetEnabled(false);
  currentContainerAnimator = nullptr;
  counterContainers += 1;
  // After the last container the cycle begins again at the next speed, and the speeds wrap too.
  // With 3 containers, 5 platforms each and speeds 1 and 1.5, platforms 1 to 15 run at 1, 16 to 30
  // at 1.5, and 31 is back at 1.
  if (counterContainers >= static_cast<int>(containersCycle.size())) {
    counterContainerSpeed += 1;
    if (counterContainerSpeed >= static_cast<int>(containerSpeed.size())) counterContainerSpeed = 0;
    currentContainerSpeed = containerSpeed[counterContainerSpeed];
    counterContainers = 0;
  }
  container = containersCycle[counterContainers];
  engine::GameObject* box = container.Get();
  pointPlatform =
      box && box->transform().childCount() > 0 ? &box->transform().GetChild(0)->gameObject() : nullptr;
  if (engine::Animator* animator = containerAnimatorList[counterContainers].Get()) {
    currentContainerAnimator = animator;
    animator->SetSpeed(currentContainerSpeed);
    animator->SetEnabled(true);
  }
  counterAchieve = 0;
}

void LevelManager::ChangeAnimationDirection() {
  if (RunRandom().Int(0, 2) != 0) return;
  if (engine::Animator* running = currentContainerAnimator.Get())
    running->SetBool("IsReverse", !running->GetBool("IsReverse"));
}

void LevelManager::PlacePlatform() {
  if (containersCycle.empty() || platformsList.empty() || fliesList.empty()) return;
  if (counterAchieve == containersPerLevel) NextContainer();
  counterAchieve += 1;
  engine::GameObject* box = container.Get();
  engine::GameObject* point = pointPlatform.Get();
  engine::GameObject* next = platformsList[counterPlatforms].Get();
  if (!box || !point || !next) return;
  auto& random = RunRandom();
  next->transform().SetParent(&point->transform(), true);
  // The container's name selects the axes that vary: x and y for static, y for horizontal, x for
  // vertical. Other containers get the platform exactly on the point and may have their animation
  // reversed.
  const std::string& kind = box->name();
  if (kind == "Container_static")
    next->transform().SetLocalPosition({random.Float(minX, maxX), random.Float(minY, maxY), 0});
  else if (kind == "Container_horizontal")
    next->transform().SetLocalPosition({0, random.Float(minY, maxY), 0});
  else if (kind == "Container_vertical")
    next->transform().SetLocalPosition({random.Float(minX, maxX), 0, 0});
  else {
    next->transform().SetLocalPosition({});
    ChangeAnimationDirection();
  }
  next->transform().SetLocalScale({random.Float(minWidthSize, maxWidthSize) * 0.5f, 0.4f, 1});
  if (engine::GameObject* fly = fliesList[counterFlies].Get()) {
    fly->transform().SetParent(&next->transform(), true);
    fly->transform().SetLocalPosition({0, -0.4f, 0});
  }
  // A platform the frog has just caught must already be detached from this container, or it would
  // be carried back with it.
  box->transform().SetPosition(containerStartPosition);
  currentScriptContainer = box->GetComponent<ContainerBehaviour>();
  // The pools are rings, so 3 platforms come round as 0, 1, 2, 0. Three is the least that keeps
  // both the platform under the frog and the one it is leaving out of the next placement.
  counterPlatforms = (counterPlatforms + 1) % static_cast<int>(platformsList.size());
  counterFlies = (counterFlies + 1) % static_cast<int>(fliesList.size());
}

void LevelManager::Restart() {
  engine::GameObject* parked = parentPlatforms.Get();
  engine::GameObject* flies = parentFlies.Get();
  for (const auto& entry : platformsList) {
    engine::GameObject* p = entry.Get();
    if (!p) continue;
    // Flies go back to their own parent before the platform is parked. The child list is copied
    // because SetParent changes it during the loop.
    if (flies)
      for (engine::Transform* child : std::vector<engine::Transform*>(p->transform().children()))
        if (!child->gameObject().CompareTag("Platform")) child->SetParent(&flies->transform(), true);
    if (parked) p->transform().SetParent(&parked->transform(), true);
    p->transform().SetPosition({kParkedX, 0, 0});
  }
  // The same counter state as in Start, so PlacePlatform opens the first container at the first
  // speed; the platform and fly rings run on from where they were.
  counterContainers = -1;
  counterContainerSpeed = 0;
  counterAchieve = containersPerLevel;
  currentContainerSpeed = containerSpeed[0];
  PlacePlatform();
  EnableCurrentContainer();
}

void LevelManager::ReplaceFlies(engine::GameObject& newFly) {
  // Copies are named template plus index, so a first fly called "Fly0" means the template "Fly" is
  // already in use.
  if (!fliesList.empty() && fliesList.front() && fliesList.front()->name() == newFly.name() + "0") return;
  for (std::size_t i = 0; i < fliesList.size(); ++i) {
    engine::GameObject* old = fliesList[i].Get();
    if (!old) continue;
    const engine::Vector3 at = old->transform().position();
    engine::Transform* parent = old->transform().parent();
    // The copy takes the old fly's position, parent and list slot, so counterFlies stays valid and
    // a hanging fly is replaced where it hangs.
    engine::GameObject& copy = runtime()->Instantiate(newFly, at, engine::Quaternion{});
    copy.transform().SetParent(parent, true);
    copy.SetName(newFly.name() + std::to_string(i));
    runtime()->Destroy(*old);
    fliesList[i] = &copy;
  }
}

}  // namespace game::frog
