/*
 * Walks the second pet of a room and, for the called friend's pet, leads it to the player's pet to
 * play a chosen action. Both pets share one frame routine: decide on a target, pick the animation,
 * then move. The called pet first corrects its facing and serves pending panel actions; arriving
 * starts a coroutine that plays the meeting on both animators and then releases them. The
 * estaSaludandoVisita flag stops the wandering of both kinds of pet while a meeting plays.
 */
#include "game/online/meeting/pet_walking.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/time/time_state.h"
#include "game/core/house/house_services.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/online/meeting/called_pet_actions.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_animator_names.h"

namespace game {
namespace {

using namespace pet_anim;

// Never overshoots: from 0 to 10 with step 3 it returns 3, and from 8 the remaining 2 is within
// the step, so it returns 10 exactly. The zero test keeps equal points away from the division even
// with a negative step.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float step) {
  const engine::Vector3 left = to - from;
  const float distance = left.Length();
  if (distance <= step || distance == 0) return to;
  return from + left * (step / distance);
}

void ResetAll(engine::Animator& machine, std::initializer_list<const char*> triggers) {
  for (const char* trigger : triggers) machine.ResetTrigger(trigger);
}

bool FacesRight(const engine::GameObject& figure) {
  return figure.transform().localScale().x > 0;
}

// Both ranges include their ends. Room -1, meaning no room service, falls outside them and gets
// the narrow draw.
bool InRoomsWithWideFloor(int room) {
  return (room >= 18 && room <= 21) || (room >= 29 && room <= 31);
}

// The player's pet's parts the called pet holds and hands back.
struct PlayersPet {
  engine::GameObject* figure = nullptr;
  InteractuablePetController* controller = nullptr;
  engine::Animator* machine = nullptr;
  PetAnimationsManager* driver = nullptr;
};

// Each part is taken from the registry's chain first and from the tagged figure when that chain
// breaks. Any part may still be null, so callers check the ones they use. The pointers are plain,
// so they are looked up anew rather than kept across frames or waits.
PlayersPet FindPlayersPet(ScriptManager* registry, engine::Runtime* world) {
  PlayersPet pet;
  pet.figure = world ? world->FindWithTag("Mascota") : nullptr;
  pet.controller = registry ? registry->interactPet.Get() : nullptr;
  if (!pet.controller && pet.figure) pet.controller = pet.figure->GetComponent<InteractuablePetController>();
  pet.driver = pet.controller ? pet.controller->petAnimatorManager.Get() : nullptr;
  if (!pet.driver && pet.figure) pet.driver = pet.figure->GetComponent<PetAnimationsManager>();
  pet.machine = pet.driver ? pet.driver->MascotaAnimator.Get() : nullptr;
  if (!pet.machine && pet.figure) pet.machine = pet.figure->GetComponent<engine::Animator>();
  return pet;
}

}  // namespace

void TurnFigure(engine::GameObject& figure) {
  engine::Vector3 scale = figure.transform().localScale();
  scale.x = -scale.x;
  figure.transform().SetLocalScale(scale);
}

engine::GameObject* WingAnchor(const engine::GameObject& figure) {
  engine::Transform* anchor = figure.transform().Find("PetTop/PetWings");
  return anchor ? &anchor->gameObject() : nullptr;
}

// ---- the shared wander ----

void PetWanderer::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("yaSeDetuvoDelCaminado", yaSeDetuvoDelCaminado);
}

// Call it after the derived class has stored its animator: Machine() returns that reference, and
// while it is null the walk speed is not set.
void PetWanderer::FindFigureParts() {
  petWings = WingAnchor(gameObject());
  if (engine::Animator* machine = Machine()) machine->SetFloat(kWalkSpeed, 1);
}

int PetWanderer::Room() const {
  const RoomOnShow* room = engine::FindService<RoomOnShow>(*this);
  return room ? room->ActualRoom() : -1;
}

void PetWanderer::NewTarget() {
  // Starting from the last target means a refused draw heads for the same x again.
  float x = posicionRandomACaminar;
  if (DrawTargetX(x)) posicionRandomACaminar = x;
  const engine::Vector3 at = transform().position();
  WanderTarget() = {posicionRandomACaminar, at.y, 0};
  // The two flag pairs have different readers: estaCaminando picks the animation, caminando makes
  // Movement step. At x 3 with target 10 both right flags are set. An equal x changes none, and
  // WanderDecision's stop test then clears them.
  if (posicionRandomACaminar < at.x) {
    estaCaminandoIzquierda = caminandoIzquierda = true;
    estaCaminandoDerecha = caminandoDerecha = false;
  } else if (posicionRandomACaminar > at.x) {
    estaCaminandoDerecha = caminandoDerecha = true;
    estaCaminandoIzquierda = caminandoIzquierda = false;
  }
}

// The draw comes first in the condition, so it is made on each call, even while walking or
// meeting. At 60 frames a second a standing pet sets off after 99 / 60, about 1.65 seconds, on
// average.
void PetWanderer::WanderDecision(bool meetingRuns) {
  // One draw a frame: how often a standing pet sets off depends on the frame rate.
  if (draw(1, 99) == 50 && yaSeDetuvoDelCaminado && !meetingRuns) {
    NewTarget();
    yaSeDetuvoDelCaminado = false;
  }
  // Stops short of the target: at 9.2 with target 10 the gap of 0.8 ends the walk. A new target
  // drawn closer than 1 unit is dropped in the same call.
  if (std::abs(posicionRandomACaminar - transform().position().x) < 1 && !yaSeDetuvoDelCaminado) {
    estaCaminandoIzquierda = estaCaminandoDerecha = caminandoIzquierda = caminandoDerecha = false;
    yaSeDetuvoDelCaminado = true;
  }
}

void PetWanderer::Hover() {
  // The height is computed from the clock, not added to the current one, so it cannot drift. With
  // the values set in Start it swings between -1.66 and -1.26.
  tempPos.y = tempVal + amplitud * std::sin(velocidad * engine::Time::time());
  transform().SetPosition({transform().position().x, tempPos.y + altura, 0});
}

void PetWanderer::WalkingAnimation() {
  engine::Animator* machine = Machine();
  engine::GameObject* anchor = petWings.Get();
  if (!machine || !anchor) return;  // a figure without its wing anchor or machine cannot be animated
  // The anchor's children count as the wings worn: none walks, one flies, and more than one leaves
  // the animation untouched.
  const int worn = anchor->transform().childCount();
  if (worn > 1) return;
  const bool winged = worn == 1;
  const bool right = estaCaminandoDerecha && !estaCaminandoIzquierda;
  const bool left = estaCaminandoIzquierda && !estaCaminandoDerecha;
  if (right || left) {
    if (!winged) {
      sentidoMascota = false;
      // On foot the direction is chosen by trigger, so the flying layers are silenced and the idle
      // and opposite triggers cleared, or an old request could win over the new one.
      machine->SetLayerWeight(kFlyLeft, 0), machine->SetLayerWeight(kFlyRight, 0);
      machine->ResetTrigger(kMovingBody);
      if (right) machine->ResetTrigger(kWalkingPetLeft), machine->SetTrigger(kWalkingPet);
      if (left) machine->SetTrigger(kWalkingPetLeft), machine->ResetTrigger(kWalkingPet);
      return;
    }
    engine::Vector3 scale = transform().localScale();
    // Flying direction is shown by mirroring the figure. Turning right forces a positive scale,
    // while turning left negates it once, guarded by sentidoMascota; without the guard the pet
    // would flip on each frame.
    if (right) {
      sentidoMascota = false;
      scale.x = std::abs(scale.x);
      transform().SetLocalScale(scale);
    } else if (!sentidoMascota) {
      TurnFigure(gameObject());
      sentidoMascota = true;
    }
    Hover();
    machine->SetLayerWeight(kFlyLeft, right ? 0 : 1), machine->SetLayerWeight(kFlyRight, right ? 1 : 0);
    ResetAll(*machine, {kMovingBody, kWalkingPetLeft, kWalkingPet});
    return;
  }
  if (estaCaminandoDerecha || estaCaminandoIzquierda) return;  // both flags: no row of the table
  // A standing pet with wings keeps bobbing, though both flying layers go to 0.
  if (winged) Hover();
  machine->SetLayerWeight(kFlyLeft, 0), machine->SetLayerWeight(kFlyRight, 0);
  machine->SetTrigger(kMovingBody);
  ResetAll(*machine, {kWalkingPetLeft, kWalkingPet});
}

void PetWanderer::Movement() {
  // At 0.02 seconds a frame the step is 0.06 units. It uses kWanderSpeed, not velocidad, so
  // changing the hover's rate does not change the walking pace.
  const float step = kWanderSpeed * engine::Time::deltaTime();
  for (bool moving : {caminandoIzquierda, caminandoDerecha}) {
    if (!moving) continue;
    engine::Vector3& target = WanderTarget();
    const engine::Vector3 at = transform().position();
    transform().SetPosition(MoveTowards(at, {target.x, target.y, at.z}, step));
    // The target takes over the pet's height, so the next step stays nearly level although Hover
    // keeps changing y.
    target.y = transform().position().y;
  }
}

// ---- the called pet ----

struct ManagerFriend::Meeting {
  const char* playerTrigger;
  const char* friendTrigger;
};

namespace {
// In the order pending actions are served: hug, kiss, dance, fight.
constexpr std::pair<const char*, const char*> kMeetings[] = {
    {"HugPet", "HugPetN"}, {"KissPet", "KissPetN"}, {"JumpingPet", "JumpingPetN"}, {"FightPet", "FightPetN"}};
}  // namespace

void ManagerFriend::VisitFields(engine::FieldVisitor& visit) {
  PetWanderer::VisitFields(visit);
  visit("PetFriendX", PetFriendX);
  visit("MascotaAdelante", MascotaAdelante);
  visit("MascotaAtras", MascotaAtras);
}

void ManagerFriend::Start() {
  // For this pet velocidad serves twice, as the rate of the hover and as the speed of the walk up
  // to the player's pet in Approach.
  amplitud = 0.2f, velocidad = 3, altura = -1.46f;
  friendAnimator = gameObject().GetComponent<engine::Animator>();
  FindFigureParts();
  // With no panel in the scene AnyPending stays false, so no approach begins.
  accionesVisitaHome = AccionesVisitaHome::OfScene();
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
}

bool ManagerFriend::AnyPending() const {
  const AccionesVisitaHome* panel = accionesVisitaHome.Get();
  return panel && (panel->AbrazoX || panel->BesoX || panel->BaileX || panel->PeleaX);
}

void ManagerFriend::Update() {
  const PlayersPet pet = FindPlayersPet(scriptManager.Get(), runtime());
  // Facing and TrackSides use the tagged figure without checking it again, so they rely on this
  // return.
  if (!pet.figure) return;
  const float ownX = pet.figure->transform().position().x;
  Facing(ownX);
  if (PetFriendX) TrackSides();
  Approach(ownX);
  // During a meeting the pet must stay where MeetingStep put it, so wandering ends here, while
  // facing and approach above still run.
  if (GameManager::Current().estaSaludandoVisita) return;
  // AbrazandoVecino also covers the short delay before the shared flag is set, when a new wander
  // target would lead the pet off.
  WanderDecision(AbrazandoVecino);
  WalkingAnimation();
  Movement();
}

void ManagerFriend::Facing(float ownX) {
  const PlayersPet pet = FindPlayersPet(scriptManager.Get(), runtime());
  const float friendX = transform().position().x;
  bool turned = false;
  // A called pet standing to the right of the player's pet is made to face left, towards it. The
  // player's pet is turned to the right only if it wears wings.
  if (AbrazandoVecino && ownX < friendX && !Walks()) {
    engine::GameObject* ownWings = WingAnchor(*pet.figure);
    if (ownWings && ownWings->transform().childCount() > 0 && !FacesRight(*pet.figure))
      TurnFigure(*pet.figure);
    if (FacesRight(gameObject())) TurnFigure(gameObject()), turned = true;
  }
  // Outside that case, a pet is mirrored when the sign of its scale disagrees with the direction
  // it walks; the player's pet gets the same test below, from its own driver's flags.
  if (!turned && ((estaCaminandoDerecha && !FacesRight(gameObject())) ||
                  (estaCaminandoIzquierda && FacesRight(gameObject()))))
    TurnFigure(gameObject());
  if (const PetAnimationsManager* driver = pet.driver)
    if ((driver->estaCaminandoDerecha && !FacesRight(*pet.figure)) ||
        (driver->estaCaminandoIzquierda && FacesRight(*pet.figure)))
      TurnFigure(*pet.figure);
}

// With the player's pet at 5 and this one at 2, MascotaAdelante is set. Equal positions keep the
// previous side.
void ManagerFriend::TrackSides() {
  const engine::GameObject* pet = runtime()->FindWithTag("Mascota");
  const float ownX = pet->transform().position().x, friendX = transform().position().x;
  if (ownX > friendX) MascotaAdelante = true, MascotaAtras = false;
  if (ownX < friendX) MascotaAdelante = false, MascotaAtras = true;
}

// Runs on each frame of an approach, so the player's pet cannot start something new on the way.
// The held mark is set only once a controller was disabled, and OnDestroy uses it to know what to
// give back.
void ManagerFriend::HoldPlayersPet() {
  const PlayersPet pet = FindPlayersPet(scriptManager.Get(), runtime());
  if (!pet.controller) return;
  pet.controller->AnulaAccionesMascota();
  pet.controller->SueltaJugueteManos();
  pet.controller->SetEnabled(false);
  heldPlayersPet_ = true;
}

void ManagerFriend::Approach(float ownX) {
  const float y = transform().position().y;
  const float step = velocidad * engine::Time::deltaTime();
  // With side tracking on, the player's pet at 5 and this one at 0, the target is 15. Once this
  // pet passes 5, TrackSides swaps the sides, and the branch below, whose target is 7, finds it
  // already within reach and arrives.
  if (MascotaAdelante) {
    const float target = ownX + kApproachLeftOffset;
    if (AnyPending()) {
      HoldPlayersPet();
      transform().SetPosition(MoveTowards(transform().position(), {target, y, 0}, step));
      petFriendPos.y = transform().position().y;
      // Only the animation flag is set; the movement flags are cleared so that Movement does not
      // add a second step towards the old wander target.
      estaCaminandoDerecha = true, estaCaminandoIzquierda = caminandoDerecha = caminandoIzquierda = false;
    }
    if (transform().position().x >= target) {
      estaCaminandoDerecha = false;
      Arrive();
    }
  }
  if (MascotaAtras && AnyPending()) {
    const float target = ownX + kApproachRightOffset;
    HoldPlayersPet();
    transform().SetPosition(MoveTowards(transform().position(), {target, y, 0}, step));
    petFriendPos.y = transform().position().y;
    estaCaminandoIzquierda = true, estaCaminandoDerecha = caminandoDerecha = caminandoIzquierda = false;
    if (transform().position().x <= target) {
      estaCaminandoIzquierda = false;
      Arrive();
    }
  }
}

// The controller is enabled again before the panel is checked, so the player's pet is released
// even when there is no panel or nothing to play.
void ManagerFriend::Arrive() {
  const PlayersPet pet = FindPlayersPet(scriptManager.Get(), runtime());
  if (pet.controller) pet.controller->SetEnabled(true);
  heldPlayersPet_ = false;
  AccionesVisitaHome* panel = accionesVisitaHome.Get();
  if (!panel) return;
  const bool pending[] = {panel->AbrazoX, panel->BesoX, panel->BaileX, panel->PeleaX};
  // Only the first pending action is played. If hug and dance are both marked, the hug runs and
  // the dance is dropped by the clearing below, which also keeps the next frame from arriving
  // again.
  for (int i = 0; i < 4; ++i) {
    if (!pending[i]) continue;
    StartCoroutine(MeetingOf(i));
    break;
  }
  panel->AbrazoX = panel->BesoX = panel->BaileX = panel->PeleaX = false;
}

// The index follows the order of kMeetings and of the pending array in Arrive; change all three
// together.
engine::Task ManagerFriend::MeetingOf(int index) {
  switch (index) {
    case 0:
      return EsperaParaAbrazar();
    case 1:
      return EsperaParaBesar();
    case 2:
      return EsperaParaBailar();
    default:
      return EsperaParaPelear();
  }
}

engine::Task ManagerFriend::EsperaParaAbrazar() {
  // Static because MeetingStep is a coroutine that keeps a reference to it. An ordinary local
  // would be gone once this function returns, while the meeting is still waiting.
  static constexpr Meeting kHug{kMeetings[0].first, kMeetings[0].second};
  return MeetingStep(kHug);
}
engine::Task ManagerFriend::EsperaParaBesar() {
  static constexpr Meeting kKiss{kMeetings[1].first, kMeetings[1].second};
  return MeetingStep(kKiss);
}
engine::Task ManagerFriend::EsperaParaBailar() {
  static constexpr Meeting kDance{kMeetings[2].first, kMeetings[2].second};
  return MeetingStep(kDance);
}
engine::Task ManagerFriend::EsperaParaPelear() {
  static constexpr Meeting kFight{kMeetings[3].first, kMeetings[3].second};
  return MeetingStep(kFight);
}

// Marks the meeting at once, starts both animations after 0.15 seconds and releases the pets 5
// seconds later, 5.15 in all.
engine::Task ManagerFriend::MeetingStep(const Meeting& meeting) {
  AbrazandoVecino = true;
  co_await engine::WaitForSeconds(kMeetingDelay);
  // Looked up after the wait, and again after the next one, since the player's pet may have
  // changed or gone in the meantime.
  PlayersPet pet = FindPlayersPet(scriptManager.Get(), runtime());
  engine::Animator* own = friendAnimator.Get();
  if (pet.machine) pet.machine->SetLayerWeight(kBody, 1), pet.machine->SetLayerWeight(kHands, 0);
  if (own) own->SetLayerWeight(kHands, 0);
  if (pet.controller) pet.controller->puedeInteractuar = false;
  GameManager::Current().estaSaludandoVisita = true;
  if (pet.figure) {
    const engine::Vector3 at = pet.figure->transform().position();
    // Places this pet 2 units to the right at the same height: beside a pet at 5 it stands at 7.
    transform().SetPosition({at.x + kBesideOffset, at.y, 0});
  }
  for (engine::Animator* machine : {pet.machine, own}) {
    if (!machine) continue;
    // Walking, sleeping, shower and idle triggers still waiting are cleared first, as they could
    // pull a pet out of the meeting.
    ResetAll(*machine, {kWalkingPet, kWalkingPetLeft, kSleeping, kTakingShower, kMovingBody});
    machine->SetTrigger(machine == own ? meeting.friendTrigger : meeting.playerTrigger);
  }
  co_await engine::WaitForSeconds(kMeetingLength);
  AbrazandoVecino = false;
  pet = FindPlayersPet(scriptManager.Get(), runtime());
  if (pet.controller) pet.controller->puedeInteractuar = true;
  // The player's pet's animation state may have cleared this already; clearing it here ends the
  // pause even if that state never ran.
  GameManager::Current().estaSaludandoVisita = false;
  // Counts the pet as standing, so the next lucky draw can pick a new target.
  yaSeDetuvoDelCaminado = true;
}

void ManagerFriend::OnDestroy() {
  // Without an approach or a meeting under way nothing was taken from the player's pet, so its
  // controller is left as it is.
  if (!heldPlayersPet_ && !AbrazandoVecino) return;
  const PlayersPet pet = FindPlayersPet(scriptManager.Get(), runtime());
  if (pet.controller) {
    pet.controller->SetEnabled(true);
    pet.controller->puedeInteractuar = true;
  }
  // Only a meeting of this pet set the flag; a visit download's own flag is left alone.
  if (AbrazandoVecino) GameManager::Current().estaSaludandoVisita = false;
  heldPlayersPet_ = AbrazandoVecino = false;
}

// Both ends can be drawn: -18 to 56 on the wide floors, -8 to 25 elsewhere. A target is given in
// every room, unlike for the visited pet.
bool ManagerFriend::DrawTargetX(float& x) {
  x = InRoomsWithWideFloor(Room()) ? static_cast<float>(draw(-18, 56)) : static_cast<float>(draw(-8, 25));
  return true;
}

// ---- the visited pet ----

void AnimationManagerMascotaForanea::Start() {
  // The 3.5 only quickens the hover; this pet still walks at kWanderSpeed.
  amplitud = 0.2f, velocidad = 3.5f, altura = -1.46f;
  mascotaForaneaAnimator = gameObject().GetComponent<engine::Animator>();
  FindFigureParts();
}

void AnimationManagerMascotaForanea::Update() {
  if (GameManager::Current().estaSaludandoVisita) return;
  // Passes false because the return above already covers a running meeting.
  WanderDecision(false);
  WalkingAnimation();
  Movement();
}

bool AnimationManagerMascotaForanea::DrawTargetX(float& x) {
  if (Room() >= 67) return false;  // these rooms keep the target at 0
  x = static_cast<float>(draw(-5, 25));
  return true;
}

}  // namespace game
