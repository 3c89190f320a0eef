/*
 * Drives the pet's face, position and care items from its animation states: entering, updating and
 * leaving a state call its behaviour, which works on the game object that owns the animator.
 * PetAnimationsManager supplies sprites the state data leaves empty and the current ones to go
 * back to. Sleeping and showering pin the pet in place, free the bed or tub near the end of the
 * animation and repeat that release on exit, so an interrupted state lets go as well. GameManager
 * carries the current bed, tub and food and the activity flags, which the idle body state reads
 * before it touches the face.
 */
#include "game/pet/life/pet_state_behaviours.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/item_kinds.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_animator_names.h"
#include "game/pet/life/pet_face.h"
#include "game/pet/life/pet_house.h"
#include "game/pet/look/eye_mouse_follow.h"

namespace game {
namespace {

using engine::Animator;
using engine::AnimatorStateInfo;

engine::GameObject& Owner(Animator& animator) {
  return animator.gameObject();
}
// Null when the figure has no such component, so callers test the pointer or hand it to Or, which
// accepts null.
PetAnimationsManager* Driver(Animator& animator) {
  return Owner(animator).GetComponent<PetAnimationsManager>();
}
InteractuablePetController* Controller(Animator& animator) {
  return Owner(animator).GetComponent<InteractuablePetController>();
}

// A figure without the controller is passed over.
void SetControllerOn(Animator& animator, bool on) {
  if (auto* c = Controller(animator)) c->SetEnabled(on);
}

// Moves each eye onto its centre marker in world space. An eye whose marker is missing, or the
// reverse, is skipped without affecting the other one.
void EyesOnCentres(const engine::GameObject& figure) {
  for (auto [eye, centre] : {std::pair{"PetFace/PetEyeLeft", "PetFace/CentroOjoIzq"},
                             std::pair{"PetFace/PetEyeRight", "PetFace/CentroOjoDer"}}) {
    engine::Transform* e = figure.transform().Find(eye);
    engine::Transform* c = figure.transform().Find(centre);
    if (e && c) e->SetPosition(c->position());
  }
}

// Searches the world only while the field is empty, then keeps the result in it. The states call
// this on entry for that side effect and ignore the returned pointer, which is null when there is
// no runtime or no ScriptManager.
ScriptManager* Registry(engine::Ref<ScriptManager>& field) {
  if (!field)
    if (engine::Runtime* world = engine::Runtime::Current()) field = world->FindObjectOfType<ScriptManager>();
  return field.Get();
}

// Overwrites the whole position, so z becomes 0 whatever depth the pet had.
void Hold(engine::GameObject& pet, engine::Vector2 at) {
  pet.transform().SetPosition({at.x, at.y, 0});
}

void PushUp(engine::GameObject& pet, float force) {
  if (auto* body = pet.GetComponent<engine::Rigidbody2D>()) body->AddForce({0, force});
}

void SetShadow(engine::GameObject& pet, bool shown) {
  if (engine::Transform* shadow = pet.transform().Find("PetShadow")) shadow->gameObject().SetActive(shown);
}

// Null eyes stop the following and hide the lashes but leave the eye sprites as they are; eating
// relies on this.
void CloseFace(const engine::GameObject& figure, const std::shared_ptr<engine::Sprite>& eyes) {
  SetEyeFollow(figure, false);
  SetEyelashes(figure, false);
  if (eyes) ShowEyes(figure, eyes);
}

// Cancels the pet's actions first, then makes it drop the toy in its hands. Both release paths end
// here.
void HandBack(Animator& animator) {
  if (auto* c = Controller(animator)) {
    c->AnulaAccionesMascota();
    c->SueltaJugueteManos();
  }
}

// Picks the state's own sprite, then the driver's field, then null. With no own sprite and no
// driver the result is null, which CloseFace reads as leaving the eyes unchanged. T is deduced
// from the member pointer, so the field only has to convert to a sprite pointer.
template <class T>
std::shared_ptr<engine::Sprite> Or(const std::shared_ptr<engine::Sprite>& own, PetAnimationsManager* driver,
                                   T PetAnimationsManager::*fallback) {
  return own ? own : driver ? driver->*fallback : nullptr;
}

}  // namespace

// ---- movement and mood ----

void MovingBodyBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  // Other figures can run the same state machine, such as a called friend tagged PetFriend; their
  // eyes are left alone.
  if (!Owner(animator).CompareTag("Mascota")) return;
  SetEyeFollow(Owner(animator), true);
}

void MovingBodyBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  const GameManager& gm = GameManager::Current();
  // While one of these flags is up, a care state has set the face, and reopening it here would
  // undo the closed eyes.
  if (gm.esta_Comiendo || gm.estaBanando || gm.esta_Durmiendo || !Owner(animator).CompareTag("Mascota"))
    return;
  if (PetAnimationsManager* driver = Driver(animator)) ReopenFace(Owner(animator), *driver);
}

void WalkingBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) {
  // Repeated on each update, so a controller switched off elsewhere comes back on while the pet
  // walks.
  SetControllerOn(animator, true);
}

void PetDiggingBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
  Registry(scriptManager);
}

void PetGreetingBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  SetControllerOn(animator, false);
  SetEyeFollow(Owner(animator), false);
  EyesOnCentres(Owner(animator));
}

void PetGreetingBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
  // Entry is applied again on each update up to 0.9, which keeps the eyes centred and the
  // controller off against anything that changes them meanwhile. At 0.5 the pose is renewed, at
  // 0.95 nothing is touched, and at 0.99 control and eye following return and the greeting is
  // marked as done.
  if (state.normalizedTime < 0.9f) {
    OnStateEnter(animator, state, layer);
  } else if (state.normalizedTime > 0.98f) {
    SetControllerOn(animator, true);
    SetEyeFollow(Owner(animator), true);
    GameManager::Current().yaSaludo = true;
  }
}

void PetLovedBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  CloseFace(Owner(animator), Or(OjoFeliz, Driver(animator), &PetAnimationsManager::OjoFeliz));
}

void PetLovedBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  if (PetAnimationsManager* driver = Driver(animator)) ReopenFace(Owner(animator), *driver);
}

void SadBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) {
  // Entry at 0.2 or less of the state's time leaves the mouth alone.
  if (state.normalizedTime <= 0.2f) return;
  const auto mouth = Or(bocaTriste, Driver(animator), &PetAnimationsManager::bocaTriste);
  if (auto* r = FaceRenderer(Owner(animator), "PetMouth")) r->SetSprite(mouth);
}

// ---- care ----

void SleepingBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  Registry(scriptManager);
  engine::GameObject& pet = Owner(animator);
  PetAnimationsManager* driver = Driver(animator);
  // Keeps the x where the pet stood on entry and uses a fixed height. OnStateUpdate moves the pet
  // back here each time, so the upward push below cannot carry it away.
  posicionDurmiendo = {pet.transform().position().x, -1.15f};
  PushUp(pet, 80);
  SetShadow(pet, false);
  // With its weight at 0 the face layer no longer animates over the closed eyes. OnStateExit sets
  // it back to 1.
  animator.SetLayerWeight(pet_anim::kFace, 0);
  CloseFace(pet, Or(OjoFeliz, driver, &PetAnimationsManager::OjoFeliz));
  if (driver && driver->z_Durmiendo) {
    // With no current bed the effect still plays, at whatever position it already had.
    if (engine::GameObject* bed = GameManager::Current().camaActual.Get()) {
      const engine::Vector3 b = bed->transform().position();
      driver->z_Durmiendo->transform().SetPosition({b.x, b.y + 1, b.z});
    }
    driver->z_Durmiendo->Play();
  }
  // Tips the pet onto its side; OnStateExit turns it upright again.
  pet.transform().SetLocalEulerAngles({0, 0, -85});
}

void SleepingBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) {
  Hold(Owner(animator), posicionDurmiendo);
  if (state.normalizedTime > 0.9f) Release(animator);
}

// Runs on each update past 0.9 and once more on exit, so it has to bear repetition. Clearing
// camaActual limits the bed's own release to the first pass, while the face, the effect and the
// controller are simply set again.
void SleepingBehaviour::Release(Animator& animator) {
  PetAnimationsManager* driver = Driver(animator);
  if (driver) ReopenFace(Owner(animator), *driver);
  GameManager& gm = GameManager::Current();
  // esta_Durmiendo is cleared together with the bed reference, so both change only while a bed is
  // recorded.
  if (engine::GameObject* bed = gm.camaActual.Get()) {
    ReleaseItemKind(*bed, "Bed");
    gm.camaActual = nullptr;
    gm.esta_Durmiendo = false;
  }
  if (driver) {
    if (driver->z_Durmiendo) driver->z_Durmiendo->Stop();
    driver->estaDurmiendo = false;
  }
  HandBack(animator);
}

void SleepingBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) {
  engine::GameObject& pet = Owner(animator);
  SetShadow(pet, true);
  animator.SetLayerWeight(pet_anim::kFace, 1);
  // Leaving at 0.5 gives no health, while leaving at 0.95 adds 20. The icon appears even when
  // there is no house data to add to.
  if (state.normalizedTime > kRewardAfter) {
    ShowNeedIcon(animator, NeedIcon::kHealth);
    if (DataInicialization* data = HouseData(animator)) data->salud += 20;
  }
  Release(animator);
  // Drops a touch that arrived during the sleep, which would otherwise stay pending and could fire
  // a transition afterwards.
  animator.ResetTrigger(pet_anim::kTouchedPet);
  pet.transform().SetLocalEulerAngles({0, 0, 0});
}

void TakingShowerBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  Registry(scriptManager);
  engine::GameObject& pet = Owner(animator);
  PetAnimationsManager* driver = Driver(animator);
  // Same scheme as for sleeping: x from entry, fixed height, restored on each update against the
  // push.
  posicionBanado = {pet.transform().position().x, -1.15f};
  PushUp(pet, 50);
  CloseFace(pet, Or(OjoCerrado, driver, &PetAnimationsManager::OjoCerrado));
  if (driver && driver->burbujasBanera) {
    if (engine::GameObject* tub = GameManager::Current().baneraActual.Get()) {
      const engine::Vector3 t = tub->transform().position();
      driver->burbujasBanera->transform().SetPosition({t.x, t.y + 1, t.z});
    }
    driver->burbujasBanera->Play();
  }
}

void TakingShowerBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) {
  if (Sonidos* sounds = Sonidos::Find()) sounds->ReproduceSonidoBanando();
  Hold(Owner(animator), posicionBanado);
  if (state.normalizedTime > 0.9f) Release(animator);
}

// Repeats like the sleeping release: baneraActual is cleared on the first pass, so the tub's
// sorting order and item kind are reset once, and estaBanando falls with it.
void TakingShowerBehaviour::Release(Animator& animator) {
  PetAnimationsManager* driver = Driver(animator);
  if (driver) ReopenFace(Owner(animator), *driver);
  GameManager& gm = GameManager::Current();
  if (engine::GameObject* tub = gm.baneraActual.Get()) {
    if (auto* r = tub->GetComponent<engine::SpriteRenderer>()) r->SetSortingOrder(0);
    ReleaseItemKind(*tub, "Bathtub");
    gm.baneraActual = nullptr;
    gm.estaBanando = false;
  }
  if (driver) {
    if (driver->burbujasBanera) driver->burbujasBanera->Stop();
    driver->estaBanandose = false;
  }
  HandBack(animator);
}

void TakingShowerBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) {
  // The tub is freed from 0.9 but the reward needs more than 0.95, so a shower left at 0.93 has
  // released everything and earns nothing.
  if (state.normalizedTime > kRewardAfter) {
    ShowNeedIcon(animator, NeedIcon::kHygiene);
    DataInicialization* data = HouseData(animator);
    if (data) data->higiene += 30;
    // Tests the value after the addition: hygiene 60 becomes 90 and earns the 3 points, while 70
    // goes to 100 and earns none. This keeps an already well washed pet from collecting
    // experience.
    if (data && data->higiene < 95) {
      ShowPointsLabel(animator, "+3");
      GrantExperience(animator, 3);
    }
  }
  Release(animator);
  animator.ResetTrigger(pet_anim::kTouchedPet);
}

void EatingBehaviourAnimation::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  Registry(scriptManager);
  // Switches off the food's item behaviour for the meal; the food object itself stays current
  // until the state exits.
  if (engine::GameObject* food = GameManager::Current().comidaActual.Get())
    EnableItemKind(*food, "Food", false);
  animator.SetLayerWeight(pet_anim::kFace, 0);
  CloseFace(Owner(animator), nullptr);
}

void EatingBehaviourAnimation::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {
  if (Sonidos* sounds = Sonidos::Find()) sounds->ReproduceSonidoComiendo();
}

void EatingBehaviourAnimation::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  engine::GameObject& pet = Owner(animator);
  if (PetAnimationsManager* driver = Driver(animator)) {
    // Nothing replaced the eye sprites on entry, but the face is still rebuilt from the driver's
    // current eyes and mouth before the face layer regains its weight.
    RestoreEyes(pet, *driver);
    if (auto* r = FaceRenderer(pet, "PetMouth")) r->SetSprite(driver->spriteBocaActual);
  }
  PlaceEyesAtRest(pet);
  SetEyeFollow(pet, true);
  SetEyelashes(pet, true);
  GameManager& gm = GameManager::Current();
  if (gm.comidaActual) gm.comidaActual = nullptr;
  gm.esta_Comiendo = false;
  animator.SetLayerWeight(pet_anim::kFace, 1);
  // OnStateUpdate requests the eating sound on each pass, so the speaker is stopped here to end it
  // with the meal. This also cuts off other audio playing on the effects speaker.
  if (Sonidos* sounds = Sonidos::Find())
    if (engine::AudioSource* speaker = sounds->bocinaEfectos.Get()) speaker->Stop();
}

void WashingBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
  // Shares this flag with the shower, which makes the idle body state's exit leave the closed eyes
  // alone. Unlike the shower, this state raises the flag itself and has no tub to release.
  GameManager::Current().estaBanando = true;
  CloseFace(Owner(animator), Or(OjoCerrado, Driver(animator), &PetAnimationsManager::OjoCerrado));
}

void WashingBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
  GameManager::Current().estaBanando = false;
  engine::GameObject& pet = Owner(animator);
  // Following and lashes come back even without a driver; only the eye sprites depend on it.
  SetEyeFollow(pet, true);
  SetEyelashes(pet, true);
  if (PetAnimationsManager* driver = Driver(animator)) {
    if (auto* r = FaceRenderer(pet, "PetEyeLeft")) r->SetSprite(driver->spriteOjoActual);
    if (auto* r = FaceRenderer(pet, "PetEyeRight")) r->SetSprite(driver->spriteOjoActual2);
  }
}

// Files each class under a key spelled like its name. State data that refers to a behaviour by
// such a key depends on the exact spelling, so rename both together, and add a line here for a new
// behaviour.
void RegisterPetStateBehaviours() {
  auto& registry = engine::StateBehaviourRegistry::Global();
  registry.Register<MovingBodyBehaviour>("MovingBodyBehaviour");
  registry.Register<WalkingBehaviour>("WalkingBehaviour");
  registry.Register<PetDiggingBehaviour>("PetDiggingBehaviour");
  registry.Register<PetGreetingBehaviour>("PetGreetingBehaviour");
  registry.Register<PetLovedBehaviour>("PetLovedBehaviour");
  registry.Register<SadBehaviour>("SadBehaviour");
  registry.Register<SleepingBehaviour>("SleepingBehaviour");
  registry.Register<TakingShowerBehaviour>("TakingShowerBehaviour");
  registry.Register<EatingBehaviourAnimation>("EatingBehaviourAnimation");
  registry.Register<WashingBehaviour>("WashingBehaviour");
}

}  // namespace game
