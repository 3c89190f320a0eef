/*
 * Seats the pet on a flying chair and lets an animated part of the chair carry it through one play
 * of its animation. Touch starts Accion, which after a short wait takes off the physics bodies;
 * MountRide then turns the tree round, so that the part carries the pet and the pet carries the
 * seat. Update watches the animation, and EndRide has the pet controller cancel the pet's actions.
 * ReleaseRide, registered as this kind's release, undoes the tree. The part's name marks whether a
 * ride is on, so MountRide and ReleaseRide both rename it.
 */
#include "game/house/rooms/animated_chair.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/time/time_state.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/motions.h"
#include "game/house/inventory/inventory_modes.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/item_kinds.h"
#include "game/pet/life/pet_animator_names.h"

namespace game {
namespace {

using engine::GameObject;

GameObject* Child(GameObject& parent, std::string_view path) {
  engine::Transform* found = parent.transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

GameObject* ChildAt(GameObject& parent, int index) {
  return parent.transform().childCount() > index ? &parent.transform().GetChild(index)->gameObject()
                                                 : nullptr;
}

void RemoveBody(GameObject& object) {
  if (auto* body = object.GetComponent<engine::Rigidbody2D>(); body && !body->IsRemoved())
    engine::Destroy(*body);
}

// The parts the seated pet stands on and touches the floor with.
void ShowFeetParts(GameObject& pet, bool shown) {
  for (std::string_view part : {"PetTop/PivoteSentarse", "PetTop/ColliderSuelo"})
    if (GameObject* found = Child(pet, part)) found->SetActive(shown);
}

FlotacionItem* LiveBobbing(GameObject& object) {
  auto* bob = object.GetComponent<FlotacionItem>();
  return bob && !bob->IsRemoved() ? bob : nullptr;
}

}  // namespace

void AnimatedChair::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("AlturaSalto", AlturaSalto);
  visit("amplitudX", amplitudX);
  visit("velocidadX", velocidadX);
}

void AnimatedChair::Start() {
  PetContact::Start();
  posicionInicial = transform().position();
  inventario = runtime()->FindObjectOfType<InventoryModes>();
  scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  interactuablePet = runtime()->FindObjectOfType<InteractuablePetController>();
}

void AnimatedChair::Touch(GameObject& pet) {
  Mascota = &pet;
  seating::SwitchPetController(pet, false);
  if (auto* body = pet.GetComponent<engine::Rigidbody2D>(); body && !body->IsRemoved())
    body->AddForce({0, kLift * engine::Time::deltaTime()});
  // AlturaSalto is negative by default: with the seat at y = 2 the pet is put at 2 - 0.95 = 1.05.
  pet.transform().SetPosition({pet.transform().position().x, transform().position().y + AlturaSalto, 0});
  if (GameObject* surface = ChildAt(gameObject(), 0)) seating::SetBoxCollider(*surface, true);
  GameManager& gm = GameManager::Current();
  // HouseDoor reads this flag, so a pet carried into a door during the ride does not leave through
  // it.
  gm.estaSentado = true;
  seating::HideShadow(pet);
  gm.sillaActual = &gameObject();
  StartCoroutine(Accion());
}

void AnimatedChair::TakeOffBobbing() {
  FlotacionItem* bob = LiveBobbing(gameObject());
  // The values are saved before the component is destroyed, because ReleaseRide gives them to the
  // bobbing it puts back. Example: an amplitud of 0.2 is copied into amplitudX; on the next ride
  // amplitudX is no longer 0, so the saved pair stays. A non-zero amplitudX from the scene wins in
  // the same way.
  if (amplitudX == 0 && bob) amplitudX = bob->amplitud, velocidadX = bob->velocidad;
  // A seat that does not bob keeps its (still) bobbing component.
  if (bob && amplitudX != 0) engine::Destroy(*bob);
}

engine::Task AnimatedChair::Accion() {
  TakeOffBobbing();
  co_await engine::WaitForSeconds(kSettle);
  GameObject* pet = Mascota.Get();
  // A ride cancelled while the pet settled (a tap on the pet, an opened panel) is not built: nothing
  // would end it, and the pet would hang in the air without its controller.
  if (!pet || !enabled()) co_return;
  RemoveBody(*pet);
  ShowFeetParts(*pet, false);
  // ReleaseRide takes the seat out but leaves the holder on the pet, so a later ride can find it
  // here without a child and use it again.
  GameObject* holder = Child(*pet, kHolder);
  if (!holder) {
    holder = &runtime()->CreateObject(kHolder, &pet->transform());
    holder->transform().SetPosition(transform().position());
  }
  if (holder->transform().childCount() == 0) transform().SetParent(&holder->transform());
  RemoveBody(gameObject());
  // Repeated contact reports reach this point again; only the first builds the ride.
  if (runtime()->Find(kRidingPart)) co_return;
  MountRide(*pet);
}

void AnimatedChair::MountRide(GameObject& pet) {
  GameObject* part = ChildAt(gameObject(), 2);
  if (!part) return;
  // Shown anew, the ride's animation starts from its beginning.
  part->SetActive(false);
  part->SetActive(true);
  // The part leaves the seat before the pet goes under it. The seat hangs below the pet by now, so
  // a part still inside the seat would close the tree into a loop: pet under part, part under
  // seat, seat under pet.
  part->transform().SetParent(pet.transform().parent());
  part->transform().SetPosition(transform().position());
  pet.transform().SetParent(&part->transform());
  part->SetName(kRidingPart);
  if (auto* ride = part->GetComponent<engine::Animator>()) ride->SetEnabled(true);
  if (engine::Animator* machine = seating::PetMachine(manager)) {
    machine->SetTrigger(pet_anim::kHappyPetInChair);
    // A trigger stays set until a transition uses it, so one left over from before the ride could
    // still pull the pet out of its chair animation.
    for (const char* trigger : {pet_anim::kMovingBody, pet_anim::kFlyingPet, pet_anim::kTouchedPet})
      machine->ResetTrigger(trigger);
  }
  seating::SetBoxCollider(pet, false);
  seating::SwitchPetController(pet, false);
}

bool AnimatedChair::RideHasPlayed() const {
  GameObject* part = runtime()->Find(kRidingPart);
  auto* ride = part ? part->GetComponent<engine::Animator>() : nullptr;
  // normalizedTime counts plays of the state: 0.5 is half way, and a value above 1 means that one
  // full play is over. Without a riding part the answer is false, so Update ends nothing before
  // the ride is mounted.
  return ride && ride->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f;
}

void AnimatedChair::Update() {
  if (!transform().parent()) seating::SetBoxCollider(gameObject(), true);
  if (const InventoryModes* modes = inventario.Get(); modes && modes->OpenMode() == InventoryMode::kEdit) {
    SetEnabled(false);  // the edit mode's cancel takes the pet off
    return;
  }
  if (RideHasPlayed()) EndRide();
}

void AnimatedChair::EndRide() {
  InteractuablePetController* controller =
      scriptManager && scriptManager->interactPet ? scriptManager->interactPet.Get() : interactuablePet.Get();
  if (controller) {
    controller->SueltaJugueteManos();
    controller->AnulaAccionesMascota();
  }
  if (GameObject* pet = Mascota.Get()) seating::SetBoxCollider(*pet, true);
  // Update does not run on a disabled seat, so the cancel above is not sent again each frame.
  SetEnabled(false);
}

void AnimatedChair::ReleaseRide() {
  GameObject* part = runtime()->Find(kRidingPart);
  GameObject* pet = part ? ChildAt(*part, 0) : nullptr;
  // The steps below need a mounted ride. Renaming the part further down makes a second call stop
  // here.
  if (!pet) return;
  GameManager::Current().estaSentado = false;
  // The pet comes out before the part goes back into the seat, which is still below the pet; the
  // other order would close the tree into a loop.
  pet->transform().SetParent(part->transform().parent());
  FlotacionItem* bob = LiveBobbing(gameObject());
  if (!bob) bob = &gameObject().AddComponent<FlotacionItem>();
  bob->velocidad = velocidadX;
  bob->amplitud = amplitudX;
  transform().SetPosition(posicionInicial);
  part->transform().SetPosition(posicionInicial);
  part->transform().SetParent(&transform());
  if (auto* ride = part->GetComponent<engine::Animator>()) ride->SetEnabled(false);
  part->SetName(kFreedPart);
  GameObject* room = scriptManager && scriptManager->itemsInRoom
                         ? scriptManager->itemsInRoom.Get()
                         : runtime()->FindWithTag(kRoomItemContainerTag);
  if (room) transform().SetParent(&room->transform());
  if (GameObject* surface = ChildAt(gameObject(), 0)) seating::SetBoxCollider(*surface, true);
  seating::SetBoxCollider(*pet, true);
  auto* body = pet->GetComponent<engine::Rigidbody2D>();
  if (!body || body->IsRemoved()) {
    body = &pet->AddComponent<engine::Rigidbody2D>();
    body->SetFreezeRotation(true);  // as the living pet's own body
  }
  body->SetBodyType(engine::RigidbodyType2D::kDynamic);
  ShowFeetParts(*pet, true);
  if (auto* petBob = pet->GetComponent<Bobbing>(); petBob && !petBob->IsRemoved()) engine::Destroy(*petBob);
}

void RegisterAnimatedChair(engine::ComponentRegistry& registry) {
  registry.Register<AnimatedChair>("AnimatedChair");
}

void RegisterAnimatedChairKind() {
  // The cast in release relies on being given what find returned, an AnimatedChair.
  RegisterItemKindUnlessSet(
      "AnimatedChair",
      {.find = [](const GameObject& o) -> engine::Behaviour* { return o.GetComponent<AnimatedChair>(); },
       .release = [](engine::Behaviour& b) { static_cast<AnimatedChair&>(b).ReleaseRide(); }});
}

}  // namespace game
