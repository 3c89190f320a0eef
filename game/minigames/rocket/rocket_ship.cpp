/*
 * Runs the ship from input to death, along with the wreck, the gun and its projectile. The ship's
 * work is split by clock: FixedUpdate applies thrust and works out the tilt and blink, while
 * Update applies the tilt, holds the ship in its column and ends the run when it leaves the
 * screen. Contacts and pick-ups change score, lives and shield charges on the shared Manager,
 * which Start looks up. Death and a rocket's hit are each guarded by a flag, so several contacts
 * at once count as one.
 */
#include "game/minigames/rocket/rocket_ship.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time_state.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/run_random.h"
#include "game/minigames/rocket/rocket_fields.h"
#include "game/minigames/rocket/rocket_manager.h"
#include "game/minigames/rocket/rocket_world.h"

namespace game::rocket {
namespace {

constexpr float kCoinEffectRise = 0.5f, kCoinEffectLife = 1;

// The clamp keeps the result between the two ends, so a very fast climb or fall does not tilt the
// ship further.
float Lerp(float from, float to, float fraction) {
  return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace

// Needs a divVelocity above zero. With 3, a climb at 1.5 gives half of 25, so 12.5 degrees; a fall
// at -0.5 is divided by -1 and gives half of -55, so -27.5, and from -1 downwards it stays at -55.
float TiltFor(float verticalSpeed, float divVelocity) {
  if (verticalSpeed < 0) return Lerp(0, -55, verticalSpeed / (divVelocity / -3));
  return Lerp(0, 25, verticalSpeed / divVelocity);
}

engine::GameObject* CreateEffect(engine::Runtime& runtime, const engine::ObjectTemplate* effect,
                                 engine::Vector3 at, engine::Quaternion rotation) {
  if (!effect) return nullptr;
  engine::GameObject& copy = runtime.Instantiate(effect->root(), at, rotation);
  const Manager* manager = Manager::Find();
  // No manager counts as effects switched off. The search includes inactive children, so a source
  // on a hidden part is stopped too.
  if (!manager || !manager->soundPlay())
    for (engine::AudioSource* sound : copy.GetComponentsInChildren<engine::AudioSource>(true)) sound->Stop();
  return &copy;
}

// --- Player -----------------------------------------------------------------------------------------

void Player::VisitFields(engine::FieldVisitor& visit) {
  // The strings below are the keys under which the scene values and templates are read, so a
  // changed key loses its stored value and leaves the default.
  Behaviour::VisitFields(visit);
  visit("jumpForce", jumpForce);
  visit("playerDead", TemplateField(playerDead));
  visit("divVelocity", divVelocity);
  visit("IgnoreDead", IgnoreDead);
  visit("explosion", TemplateField(explosion));
  visit("powerUpVelocity", powerUpVelocity);
  visit("coinReward", coinReward);
}

engine::Rigidbody2D* Player::body() const {
  return gameObject().GetComponent<engine::Rigidbody2D>();
}

void Player::Start() {
  manager = Manager::Find();
  evento = runtime()->Find("EventSystem");
  // A ship without this child leaves the reference empty; the later uses check for that, and the
  // shield works without its picture.
  if (engine::Transform* b = transform().Find("bubble")) bubble = &b->gameObject();
  if (engine::GameObject* b = bubble.Get()) b->SetActive(false);
  // The column is taken once from where the ship was made, and Update puts it back there each
  // frame.
  posicionX = transform().position().x;
}

void Player::Update() {
  Manager* m = manager.Get();
  if (m && m->startGame && !m->deadPlayer && engine::Input::anyKeyDown()) keyPress = !m->busyGame;
  const engine::Vector3 at = transform().position();
  // Pinning x and z undoes any sideways push from a collision, so only the height is left to
  // physics.
  transform().SetPosition({posicionX, at.y, 0});
  transform().SetRotation(engine::Quaternion::AngleZ(anglePlayer));
  if (const engine::Camera* camera = engine::Camera::main()) {
    const float screenY = camera->WorldToScreenPoint(transform().position()).y;
    // The ship's centre is tested, not its outline, and a centre exactly on an edge still lives.
    if (screenY < 0 || screenY > static_cast<float>(engine::Screen::height())) {
      Die();
      return;
    }
  }
  pos += divVelocity * engine::Time::deltaTime();
}

void Player::FixedUpdate() {
  engine::Rigidbody2D* rigid = body();
  if (!rigid) return;
  if (engine::Input::GetMouseButton(0)) {
    if (Manager* m = manager.Get()) m->busyGame = true;
    keyPress = false;
    // Clearing the speed first makes each step of a held press start alike: a fall is stopped at
    // once and the climb does not build up the longer the finger stays down.
    rigid->SetVelocity({0, 0});
    rigid->AddForce(jumpForce);
  }
  anglePlayer = TiltFor(rigid->velocity().y, divVelocity);
  auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  // Each physics step takes 2 off and flips the sprite, so a hit's 40 gives 20 flips and the 100
  // of an ending power-up gives 50. At 0 the other branch makes the sprite visible again,
  // whichever way the last flip left it.
  if (blinkPlayer >= 1 && blinkPlayer % 2 == 0) {
    blinkPlayer -= 2;
    sprite->SetEnabled(!sprite->enabled());
  } else {
    sprite->SetEnabled(true);
  }
}

void Player::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  Manager* m = manager.Get();
  if (IgnoreDead || dead_ || !other || !m) return;
  if (other->CompareTag("Player")) {
    runtime()->Destroy(*other);
    return;
  }
  if (other->CompareTag("Untagged")) return;
  // Things with other tags stay in place but still cost a charge or a life below.
  if (other->CompareTag("Enemy") || other->CompareTag("rock")) runtime()->Destroy(*other);
  // Either a charge or the running bubble protects. With one power-up the first hit takes the
  // charge from 1 to 0, and a second hit while the bubble is up still only adds 10 points. An
  // unspent charge goes on protecting after the bubble has ended.
  if (m->powerUpCount > 0 || powerUpOn) {
    // A shield hit spends a charge only when there is one, so later power-ups count in full.
    if (m->powerUpCount > 0) --m->powerUpCount;
    m->score += 10;
  } else if (m->healtCount <= 0) {
    Die();
  } else {
    // With 2 lives in store two hits are survived, and the third finds 0 and ends the run.
    --m->healtCount;
    blinkPlayer = kHitBlink;
  }
}

void Player::OnTriggerEnter2D(engine::Collider2D& other) {
  Manager* m = manager.Get();
  // IgnoreDead is not asked here, so a ship that ignores hits still collects.
  if (dead_ || !m) return;
  engine::GameObject& pickUp = other.gameObject();
  if (pickUp.CompareTag("Passage")) {
    m->SoundCoin4();
    m->score += 1;
  } else if (pickUp.CompareTag("Coin")) {
    TakeCoin(pickUp);
  } else if (pickUp.CompareTag("Healt")) {
    m->SoundCoin3();
    m->score += 15;
    m->healtCount += 1;
    runtime()->Destroy(pickUp);
  } else if (pickUp.CompareTag("PowerUp")) {
    TakePowerUp(pickUp);
  }
}

// The manager is used without a check, so this may be called only after the caller has made sure
// there is one, as OnTriggerEnter2D does.
void Player::TakeCoin(engine::GameObject& coin) {
  Manager& m = *manager.Get();
  m.SoundCoin2();
  m.score += 5;
  DataInicialization::coins() += coinReward;
  // The place is copied before the coin is destroyed, as the effect below still needs it.
  const engine::Vector3 at = coin.transform().position();
  runtime()->Destroy(coin);
  if (!m.coinInstanciar) return;
  engine::GameObject& effect = runtime()->Instantiate(
      m.coinInstanciar->root(), {at.x, at.y + kCoinEffectRise, at.z}, engine::Quaternion{});
  if (auto* circle = effect.GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
  // Removed also when it has no circle collider, so coin effects never pile up.
  runtime()->Destroy(effect, kCoinEffectLife);
}

void Player::TakePowerUp(engine::GameObject& pickUp) {
  Manager& m = *manager.Get();
  m.SoundCoin3();
  m.score += 10;
  m.powerUpCount += 1;
  m.powerUpFlash += powerUpVelocity;
  if (engine::GameObject* b = bubble.Get()) b->SetActive(true);
  powerUpOn = true;
  ++runningPowerUps_;
  // Each pick-up starts its own 7 seconds, 5 before the blink and 2 after. Taken at 0 s and 4 s
  // they end at 7 s and 11 s, and the bubble goes at 11 s.
  StartCoroutine(PowerUpOff());
  runtime()->Destroy(pickUp);
}

engine::Task Player::PowerUpOff() {
  co_await engine::WaitForSeconds(kFirstBlinkWait);
  blinkPlayer = kEndingBlink;
  co_await engine::WaitForSeconds(kLastBlinkWait);
  // The bubble stays up until the last running power-up ends; the speed falls back one step each.
  if (--runningPowerUps_ <= 0) {
    runningPowerUps_ = 0;
    powerUpOn = false;
    if (engine::GameObject* b = bubble.Get()) b->SetActive(false);
  }
  // Takes back exactly what TakePowerUp added, so powerUpVelocity must not change in between. With
  // 0.35 one power-up goes from 1 to 1.35 and back.
  if (Manager* m = manager.Get()) m->powerUpFlash -= powerUpVelocity;
}

void Player::Die() {
  if (dead_) return;
  // Set before anything else, so that leaving the screen and a hit close together make one wreck,
  // not two.
  dead_ = true;
  if (Manager* m = manager.Get()) m->deadPlayer = true;
  if (playerDead) runtime()->Instantiate(playerDead->root(), transform().position(), engine::Quaternion{});
  runtime()->Destroy(gameObject());
}

void Player::OnExplode() {
  const float angle = RunRandom().Float(0, 360);
  CreateEffect(*runtime(), explosion.get(), transform().position(), engine::Quaternion::AngleZ(angle));
}

// --- PlayerDead -------------------------------------------------------------------------------------

void PlayerDead::Start() {
  manager = Manager::Find();
  if (Manager* m = manager.Get()) {
    m->SoundDead1();
    m->SoundDead3();
  }
  // The push does not depend on the manager; without one the wreck is thrown silently.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) body->AddForce(kThrow);
}

// --- Gun --------------------------------------------------------------------------------------------

void Gun::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("rocket", TemplateField(rocket));
  visit("speed", speed);
}

void Gun::Update() {
  if (!rocket || !engine::Input::GetButtonDown("Fire1")) return;
  engine::GameObject& shot =
      runtime()->Instantiate(rocket->root(), transform().position(), engine::Quaternion{});
  // The shot goes along the world's x axis, whatever way the gun is turned.
  if (auto* body = shot.GetComponent<engine::Rigidbody2D>()) body->SetVelocity({speed, 0});
}

// --- Rocket -----------------------------------------------------------------------------------------

void Rocket::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("explosion", TemplateField(explosion));
}

void Rocket::Start() {
  manager = Manager::Find();
  // The timed end removes shots that meet nothing. At a speed of 20 that is about 100 units of
  // flight.
  runtime()->Destroy(gameObject(), kLifetime);
}

void Rocket::OnTriggerEnter2D(engine::Collider2D& other) {
  Touch(other.gameObject());
}

void Rocket::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject) Touch(*collision.gameObject);
}

void Rocket::Touch(engine::GameObject& other) {
  // A rocket may touch several things before it is gone; only the first that counts is hurt.
  if (spent_) return;
  const std::string& tag = other.tag();
  // These are flown through without using up the rocket.
  if (tag == "Coin" || tag == "Healt" || tag == "PowerUp" || tag == "Player" || tag == "Untagged" ||
      tag == "Passage")
    return;
  spent_ = true;
  if (tag == "BombPickup") {
    // The tagged part may sit deep in its object, so the whole tree is removed from its root, and
    // no explosion is made.
    runtime()->Destroy(other.transform().root().gameObject());
    runtime()->Destroy(gameObject());
    return;
  }
  if (tag == "RockUp") {
    // The tag is on a part while the component may be on a parent. If none is found the rocket
    // still explodes, as it does on any other tag.
    if (Obstacle* rock = other.GetComponentInParent<Obstacle>()) rock->Hurt();
  } else if (tag == "Enemy") {
    if (Enemy* enemy = other.GetComponentInParent<Enemy>()) enemy->Hurt();
  }
  OnExplode();
  runtime()->Destroy(gameObject());
}

void Rocket::OnExplode() {
  CreateEffect(*runtime(), explosion.get(), transform().position(), engine::Quaternion{});
}

// --- SpaceShip --------------------------------------------------------------------------------------

void SpaceShip::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("fuerza", fuerza);
}

void SpaceShip::Awake() {
  // A body assigned beforehand is kept; otherwise the object's own is used.
  if (!rigidNave) rigidNave = gameObject().GetComponent<engine::Rigidbody2D>();
}

void SpaceShip::Update() {
  MovimientoNave();
}

void SpaceShip::MovimientoNave() {
  engine::Rigidbody2D* body = rigidNave.Get();
  if (body && engine::Input::GetKey(engine::KeyCode::kUpArrow))
    body->AddForce(engine::Vector2{0, 1} * fuerza);
}

}  // namespace game::rocket
