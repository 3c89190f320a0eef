/*
 * Moves the jumper's character through charge, leap and landing, and runs the columns and items it
 * meets. StartJump opens a charge, Update raises jumpPower, and EndJump turns it into the body's
 * velocity. The column that is hit answers with PlayerLanded and, while it still has its bonus,
 * hands itself through the player's ChangeScore to the controller. These calls travel as named
 * operations, so the names and argument types must match the operation tables. The flags isLanded,
 * startJump, isFalling and isDead guard the order: a leap needs a landing and a charge before it,
 * and death shuts out input until NotDead.
 */
#include "game/minigames/jumper/zlp_player.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/clip_player.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/text/random_source.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "game/core/state/game_services.h"
#include "game/core/state/run_random.h"
#include "game/minigames/jumper/zlp_sound.h"
#include "game/minigames/template_loading.h"

namespace game::Zintaloop {
namespace {

void PlayEffect(const engine::Ref<engine::ParticleSystem>& effect) {
  if (engine::ParticleSystem* particles = effect.Get()) particles->Play();
}

engine::ParticleSystem* ChildEffect(engine::GameObject& owner, std::string_view name) {
  // A missing child and a child without particles both give null, which leaves the effect unset.
  engine::Transform* child = owner.transform().Find(name);
  return child ? child->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

// --- ZLPPlayer ---------------------------------------------------------------------------------------

void ZLPPlayer::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("jumpChargeSpeed", jumpChargeSpeed);
  visit("jumpPower", jumpPower);
  visit("jumpChargeMax", jumpChargeMax);
  visit("autoJump", autoJump);
  visit("moveSpeed", moveSpeed);
  visit("animationJumpStart", animationJumpStart);
  visit("animationJumpEnd", animationJumpEnd);
  visit("animationFullPower", animationFullPower);
  visit("animationFalling", animationFalling);
  visit("animationLanded", animationLanded);
  visit("soundStartJump", ClipField(soundStartJump));
  visit("soundEndJump", ClipField(soundEndJump));
  visit("soundLand", ClipField(soundLand));
  visit("soundCrash", ClipField(soundCrash));
  visit("soundPerfect", ClipField(soundPerfect));
  visit("soundSourceTag", soundSourceTag);
}

void ZLPPlayer::VisitOperations(engine::OperationTable& table) {
  // These names are the contract with senders such as the buttons, the columns and the items.
  // Numbers travel as double, which is why Rescale narrows its argument.
  table.AddFlag("StartJump", [this](bool automatic) { StartJump(automatic); });
  table.Add("EndJump", [this] { EndJump(); });
  table.Add("Die", [this] { Die(); });
  table.Add("NotDead", [this] { NotDead(); });
  table.AddInt("PerfectLanding", [this](int streak) { PerfectLanding(streak); });
  table.AddTask("Rescale", [this](double scale) { return Rescale(static_cast<float>(scale)); });
  table.Add("PlayerLanded", [this] { PlayerLanded(); });
  table.AddObject("ChangeScore", [this](engine::GameObject* landed) { ChangeScore(landed); });
}

void ZLPPlayer::Start() {
  thisTransform = &gameObject();
  gameController = Tagged(*this, "GameController");
  struct Effect {
    // The row holds a reference, so assigning through it fills the member itself, even though the
    // loop variable is const.
    engine::Ref<engine::ParticleSystem>& field;
    const char* child;
  };
  for (const Effect& effect : {Effect{jumpEffect, "JumpEffect"}, Effect{landEffect, "LandEffect"},
                               Effect{perfectEffect, "PerfectEffect"}}) {
    // An effect that was set beforehand is kept, but it is still moved to the front sorting layer
    // below.
    if (!effect.field) effect.field = ChildEffect(gameObject(), effect.child);
    if (engine::ParticleSystem* particles = effect.field.Get())
      particles->SetSortingLayerName("RenderInFront");
  }
  // Assigned only when the tag finds something, so a source set earlier is not cleared.
  if (engine::GameObject* source = Tagged(*this, soundSourceTag)) soundSource = source;
}

void ZLPPlayer::PlayClip(const std::string& name, bool stopFirst) const {
  auto* clips = gameObject().GetComponent<engine::ClipPlayer>();
  // An empty name means that this step has no animation.
  if (!clips || name.empty()) return;
  if (stopFirst) clips->Stop();
  clips->Play(name);
}

void ZLPPlayer::SetPitch(float pitch) const {
  if (engine::AudioSource* audio = SourceOf(soundSource.Get())) audio->SetPitch(pitch);
}

// The bar's fill: an image's fill amount, or the width of a sprite in the world.
void ZLPPlayer::ShowCharge() const {
  engine::GameObject* bar = powerBar.Get();
  engine::Transform* fill = bar ? bar->transform().Find("Base/FillAmount") : nullptr;
  if (!fill) return;
  // The last frame of a charge can carry jumpPower past the maximum, so the share is clamped: 26
  // of 25 shows a full bar, 10 of 25 shows 0.4.
  const float amount = std::clamp(jumpPower / jumpChargeMax, 0.0f, 1.0f);
  if (auto* image = fill->gameObject().GetComponent<engine::Image>()) {
    image->SetFillAmount(amount);
    return;
  }
  engine::Vector3 scale = fill->localScale();
  scale.x = amount;
  fill->SetLocalScale(scale);
}

void ZLPPlayer::Update() {
  if (isDead) return;
  if (startJump) {
    // The charge grows with time, not with frames: at a speed of 30, a maximum of 25 takes about
    // 0.83 seconds. The frame that crosses the maximum still runs this branch; the next one leaps
    // by itself with autoJump, or else plays the full-power clip until the release.
    if (jumpPower < jumpChargeMax) {
      jumpPower += engine::Time::deltaTime() * jumpChargeSpeed;
      ShowCharge();
      // The pitch climbs with the charge, from 0.3 at no power to 1.3 at a power of 10.
      SetPitch(jumpPower * 0.1f + 0.3f);
    } else if (autoJump) {
      EndJump();
    } else {
      PlayClip(animationFullPower);
    }
  }
  auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
  // The flag makes this happen once for each leap: the first downward frame queues the falling
  // clip, and EndJump clears the flag for the next leap.
  if (!isFalling && body && body->velocity().y < 0) {
    isFalling = true;
    if (auto* clips = gameObject().GetComponent<engine::ClipPlayer>(); clips && !animationFalling.empty())
      clips->PlayQueued(animationFalling);
  }
}

void ZLPPlayer::StartJump(bool playerAutoJump) {
  if (isDead) return;
  // The setting is taken over even in the air, while the charge itself needs a landing.
  autoJump = playerAutoJump;
  if (!isLanded) return;
  // The power is cleared before the bar is shown, so that the bar opens empty instead of at the
  // last jump's fill.
  jumpPower = 0;
  startJump = true;
  PlayClip(animationJumpStart);
  if (engine::GameObject* bar = powerBar.Get()) {
    MoveToWorldPoint(*bar, transform().position());
    bar->SetActive(true);
    ShowCharge();
  }
  PlayOnce(soundSource.Get(), soundStartJump);
}

void ZLPPlayer::EndJump() {
  // Without a running charge a release does nothing. This covers the release that follows an
  // automatic leap, when the player is still holding the button.
  if (isDead || !isLanded || !startJump) return;
  // The landing made the character a child of its column; it is detached here, keeping its world
  // position, so that a moving column no longer carries it.
  transform().SetParent(nullptr, true);
  startJump = false;
  isJumping = true;
  isLanded = false;
  isFalling = false;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>())
    body->SetVelocity({moveSpeed, jumpPower});
  PlayClip(animationJumpEnd);
  if (engine::GameObject* bar = powerBar.Get()) bar->SetActive(false);
  PlayEffect(jumpEffect);
  if (engine::AudioSource* audio = SourceOf(soundSource.Get())) {
    // The charge sound is cut and the pitch set before the leap's sound starts. A stronger leap
    // sounds higher: a power of 10 gives 1.1.
    audio->Stop();
    audio->SetPitch(jumpPower * 0.05f + 0.6f);
  }
  PlayOnce(soundSource.Get(), soundEndJump);
}

void ZLPPlayer::PlayerLanded() {
  // Opens the way for the next StartJump. A column sends this for each landing from above,
  // including one that no longer scores.
  isLanded = true;
  PlayClip(animationLanded);
  PlayEffect(landEffect);
  // Undoes the pitch left by the leap before the landing sound plays.
  SetPitch(1);
  PlayOnce(soundSource.Get(), soundLand);
}

void ZLPPlayer::ChangeScore(engine::GameObject* landedObject) {
  // A column knows the character that hit it but not the controller, so the character passes the
  // column on.
  if (engine::GameObject* controller = gameController.Get())
    engine::SendOperation(*controller, "ChangeScore", engine::Ref<engine::GameObject>(landedObject));
}

void ZLPPlayer::PerfectLanding(int /*streak*/) {
  PlayEffect(perfectEffect);
  PlayOnce(soundSource.Get(), soundPerfect);
}

void ZLPPlayer::Die() {
  // Further deaths are ignored until NotDead, so one death asks for one game over. The 0.5 sent
  // below is the controller's delay.
  if (isDead) return;
  if (engine::GameObject* controller = gameController.Get())
    engine::SendOperation(*controller, "GameOver", 0.5);
  SetPitch(1);
  PlayOnce(soundSource.Get(), soundCrash);
  isDead = true;
}

void ZLPPlayer::NotDead() {
  // Clears only the flag; position, velocity and charge stay as they are.
  isDead = false;
}

engine::Task ZLPPlayer::Rescale(float targetScale) {
  float scaleTime = 1;
  scaleTime -= engine::Time::deltaTime();
  co_await engine::WaitForFixedUpdate();
  for (;;) {
    const float step = engine::Time::fixedDeltaTime();
    const float s = transform().localScale().x;
    // Each fixed step closes a share of the remaining gap. With a step of 0.02 the share is a
    // tenth, so going from 1 to 2 passes 1.1 and 1.19. The approach slows down near the target and
    // does not land on it exactly, which is why the final line sets it after about a second.
    const float next = s + step * 5 * (targetScale - s);
    transform().SetLocalScale({next, next, next});
    if (scaleTime <= 0) break;
    scaleTime -= step;
    co_await engine::WaitForFixedUpdate();
  }
  transform().SetLocalScale({targetScale, targetScale, targetScale});
}

// --- ZLPColumn ---------------------------------------------------------------------------------------

void ZLPColumn::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("giveBonus", giveBonus);
  visit("movingColumn", movingColumn);
  visit("moveSpeed", moveSpeed);
}

void ZLPColumn::VisitOperations(engine::OperationTable& table) {
  table.Add("NoBonus", [this] { NoBonus(); });
}

void ZLPColumn::Start() {
  thisTransform = &gameObject();
  // This is a position within the sway, from -1 to 1, not a height in world units; ColumnSway
  // turns it into a phase.
  startingHeight = RunRandom().Float(-1, 1);
}

void ZLPColumn::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (!other || !other->CompareTag("Player")) return;
  // A character whose origin is not above the column's has hit it from the side or below, and that
  // is no landing.
  if (other->transform().position().y <= transform().position().y) return;
  engine::SendOperation(*other, "PlayerLanded");
  // The landing is reported before the score. The bonus is then used up, so landing again on the
  // same column still counts as a landing but adds no score.
  if (giveBonus) engine::SendOperation(*other, "ChangeScore", engine::Ref<engine::GameObject>(&gameObject()));
  giveBonus = false;
  // As a child, the character rides along with a moving column until EndJump detaches it.
  other->transform().SetParent(&transform(), true);
}

// --- ColumnSway --------------------------------------------------------------------------------------

void ColumnSway::FixedUpdate() {
  const ZLPColumn* column = gameObject().GetComponent<ZLPColumn>();
  if (!column) return;
  // A range of -4 to 0 gives a middle of -2 and a reach of 2. The absolute value lets the two ends
  // come in either order.
  const float middle = (column->moveRange.x + column->moveRange.y) / 2;
  const float reach = std::fabs(column->moveRange.y - column->moveRange.x) / 2;
  if (!begun_) {
    // Taken on the first step instead of at creation, because the column draws startingHeight in
    // its Start. The arcsine finds the phase with that sine: 0.5 gives about 0.52, which in the
    // range above stands for a height of -1. The clamp keeps the input where the arcsine is
    // defined.
    phase_ = std::asin(std::clamp(column->startingHeight, -1.0f, 1.0f));
    begun_ = true;
  }
  // moveSpeed is in radians per second, so a speed of 1 takes about 6.28 seconds for a full swing.
  phase_ += engine::Time::fixedDeltaTime() * column->moveSpeed;
  const engine::Vector3 at = transform().position();
  const engine::Vector2 to{at.x, middle + reach * std::sin(phase_)};
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>())
    body->MovePosition(to);
  else
    transform().SetPosition({to.x, to.y, at.z});
}

// --- ZLPItem -----------------------------------------------------------------------------------------

void ZLPItem::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("hitTargetTag", hitTargetTag);
  visit("touchFunctions", [this](const nlohmann::json& value) {
    if (!value.is_array()) return false;
    touchFunctions.clear();
    for (const nlohmann::json& row : value) touchFunctions.push_back(Types::ReadTouchFunction(row));
    return true;
  });
  visit("playerPrefsName", playerPrefsName);
  visit("playerPrefsValue", playerPrefsValue);
  visit("hitEffect", hitEffect);
  visit("soundHit", ClipField(soundHit));
  visit("soundSourceTag", soundSourceTag);
}

void ZLPItem::OnTriggerEnter2D(engine::Collider2D& other) {
  // The flag is set before anything is paid out, so a second touch before the item is gone does
  // not pay twice.
  if (collected_ || !other.gameObject().CompareTag(hitTargetTag)) return;
  collected_ = true;
  for (const Types::TouchFunction& touch : touchFunctions) {
    // A row needs both a tag and an operation name; an incomplete row is skipped and the others
    // still run.
    if (touch.targetTag.empty() || touch.functionName.empty()) continue;
    if (engine::GameObject* target = Tagged(*this, touch.targetTag))
      engine::SendOperation(*target, touch.functionName, static_cast<double>(touch.functionParameter));
  }
  if (!playerPrefsName.empty() && playerPrefsValue != 0) {
    engine::PreferenceStore& prefs = GameServices::Prefs();
    // Adds to the stored total at once, with an absent value counting as 0: 12 stored and an item
    // worth 1 leave 13.
    prefs.SetFloat(playerPrefsName, prefs.GetFloat(playerPrefsName, 0) + playerPrefsValue);
  }
  const engine::Vector3 at = transform().position();
  if (!hitEffect.empty()) {
    // An effect that does not load is left out; the item is still removed and its sound still
    // plays.
    if (auto effect = LoadMinigameTemplate(hitEffect)) {
      engine::GameObject& copy = runtime()->Instantiate(effect->root(), at, engine::Quaternion{});
      runtime()->Destroy(copy, 1.0f);  // the burst is over by then
    }
  }
  runtime()->Destroy(gameObject());
  // The sound comes from the tagged source and not from the item, which is being destroyed. The
  // pitch is reset first because a charge or a leap may have changed it on a shared source.
  if (engine::GameObject* source = Tagged(*this, soundSourceTag); source && soundHit) {
    if (engine::AudioSource* audio = SourceOf(source)) audio->SetPitch(1);
    PlayOnce(source, soundHit);
  }
}

}  // namespace game::Zintaloop
