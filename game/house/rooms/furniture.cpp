/*
 * Reacts when the pet figure touches a piece of furniture. The four physics callbacks hand the
 * other object to Contact, which passes an accepted one to the Touch of the concrete kind. Seats,
 * beds and baths then change the pet's animator, record themselves in GameManager and switch
 * themselves off, so one visit is handled once; a toy instead moves under the pet's hands and
 * stays on. Beds and baths also latch a flag, which the release functions registered at the end
 * clear. The Update of a bed, bath or toy makes it an ordinary room item again when it has no
 * parent.
 */
#include "game/house/rooms/furniture.h"

#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/state/game_manager.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/item_kinds.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_animator_names.h"
#include "game/pet/life/pet_face.h"

namespace game {
namespace {

// A ride seats the pet only when it stands this close to the ride's trigger.
constexpr float kReach = 1.0f;
constexpr float kSeatLift = 150;
constexpr int kHeldOrder = 109;
constexpr int kBathOrder = 120;

// The search runs again on each call until a manager is found, so one that appears after Start is
// still picked up. Returns null until then.
PetAnimationsManager* Driver(engine::Ref<PetAnimationsManager>& manager) {
  if (!manager) manager = engine::FindObjectOfType<PetAnimationsManager>();
  return manager.Get();
}

void SetOrder(engine::GameObject& object, int order) {
  if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

using seating::PetMachine;
using seating::SetBoxCollider;

// The eyes' places and sizes for the closed-eye pose of sleep and bath.
void CloseEyes(engine::GameObject& pet) {
  // An eye missing from the face is passed over. Place and scale change here, the pictures do not.
  const auto place = [&pet](const char* eye, engine::Vector3 at, engine::Vector3 scale) {
    if (engine::Transform* t = pet.transform().Find(std::string("PetFace/") + eye)) {
      t->SetLocalPosition(at);
      t->SetLocalScale(scale);
    }
  };
  place("PetEyeLeft", {-0.693f, -0.2182f, 0}, {1.474773f, 1.346554f, 1});
  place("PetEyeRight", {0.7058f, -0.2523f, 0}, {1.541962f, 1.411439f, 1});
}

// Clears requests still waiting in the machine, so that an old walk cannot interrupt the pose
// asked for next.
void ResetTriggers(engine::Animator& machine, std::initializer_list<const char*> triggers) {
  for (const char* trigger : triggers) machine.ResetTrigger(trigger);
}

// A piece of furniture loose in the room again: a room item, with a body when asked, touchable.
void BackAmongRoomItems(engine::GameObject& item, const std::shared_ptr<engine::PhysicsMaterial2D>* body) {
  // An item with a parent, such as a toy in the hands or a piece on a shelf, is left alone.
  if (item.transform().parent()) return;
  item.SetTag("ObjetoDeJuego");
  // This runs at each Update, so the check for an existing body keeps it to one. A null body
  // pointer means no body is wanted; an empty material behind a valid pointer still gives one.
  if (body && !item.GetComponent<engine::Rigidbody2D>()) {
    auto& rigid = item.AddComponent<engine::Rigidbody2D>();
    rigid.SetFreezeRotation(true);
    rigid.SetSharedMaterial(*body);
  }
  SetBoxCollider(item, true);
}

}  // namespace

// The enabled test is what makes SetEnabled(false) at the end of a Touch stop further reactions.
bool MeetsPet(const engine::Behaviour& furniture, const engine::GameObject& other) {
  return furniture.enabled() && other.CompareTag("Mascota");
}

namespace seating {

// Null while there is no driver or the driver has no animator; callers then skip the animation but
// still carry out the rest of the visit.
engine::Animator* PetMachine(engine::Ref<PetAnimationsManager>& manager) {
  PetAnimationsManager* driver = Driver(manager);
  return driver ? driver->MascotaAnimator.Get() : nullptr;
}

void SetBoxCollider(engine::GameObject& object, bool on) {
  if (auto* box = object.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

void SwitchPetController(engine::GameObject& pet, bool on) {
  if (auto* controller = pet.GetComponent<InteractuablePetController>()) controller->SetEnabled(on);
}

void HideShadow(engine::GameObject& pet) {
  if (engine::Transform* shadow = pet.transform().Find("PetShadow")) shadow->gameObject().SetActive(false);
}

}  // namespace seating

// ---- contacts ----

void PetContact::Start() {
  Driver(manager);
}

// Takes a pointer because a collision may carry no object, while trigger contacts pass the address
// of a reference.
void PetContact::Contact(engine::GameObject* other) {
  if (other && MeetsPet(*this, *other)) Touch(*other);
}

void PetContact::OnTriggerEnter2D(engine::Collider2D& other) {
  Contact(&other.gameObject());
}
// The component may be switched on while the pet already overlaps it, when no new enter comes. The
// stay callbacks also let a ride test the distance again as the pet moves closer.
void PetContact::OnTriggerStay2D(engine::Collider2D& other) {
  Contact(&other.gameObject());
}
void PetContact::OnCollisionEnter2D(const engine::Collision2D& collision) {
  Contact(collision.gameObject);
}
void PetContact::OnCollisionStay2D(const engine::Collision2D& collision) {
  Contact(collision.gameObject);
}

// ---- seats ----

void Seat::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("AlturaSalto", AlturaSalto);
}

void Seat::Touch(engine::GameObject& pet) {
  const Rules rules = SeatRules();
  // Measured from this object, which for a ride may be a child of the item. A distance of exactly
  // 1 is still too far. Returning before anything changes leaves the component on, so the next
  // stay contact tries again.
  if (rules.nearOnly && (pet.transform().position() - transform().position()).Length() >= kReach) return;
  engine::GameObject& item = Item();
  if (rules.itemOrder >= 0) SetOrder(item, rules.itemOrder);
  // nearOnly also marks the rides, whose item may have an animation of its own to start; a chair's
  // animator is not touched.
  if (rules.nearOnly)
    if (auto* animation = item.GetComponent<engine::Animator>()) animation->SetEnabled(true);
  seating::SwitchPetController(pet, false);
  if (engine::Animator* machine = PetMachine(manager)) {
    // A chair raises the seated layer alone; a car adds layer 8 and a piano layer 9. The weights
    // stay at 1 after this call.
    machine->SetLayerWeight(pet_anim::kSeated, 1);
    if (rules.extraLayer >= 0) machine->SetLayerWeight(rules.extraLayer, 1);
  }
  if (auto* body = pet.GetComponent<engine::Rigidbody2D>()) body->AddForce({0, kSeatLift});
  // Keeps the pet's x, so it sits where it made contact. The height is a position, not an offset
  // from the seat: -0.95 for a car, -0.5 for a piano unless its AlturaSalto is set otherwise.
  pet.transform().SetPosition({pet.transform().position().x, Height(), 0});
  if (item.transform().childCount() > 0) SetBoxCollider(item.transform().GetChild(0)->gameObject(), true);
  GameManager& gm = GameManager::Current();
  gm.estaSentado = true;
  seating::HideShadow(pet);
  gm.sillaActual = &item;
  // Without this last step the next stay contact would push and place the pet again.
  SetEnabled(false);
}

void Chair::Update() {
  if (!transform().parent()) SetBoxCollider(gameObject(), true);
}

// When the component sits on a child of the car, the drawing order, the animation and sillaActual
// belong to the parent. Without a parent the object stands for itself.
engine::GameObject& Car::Item() const {
  engine::Transform* parent = transform().parent();
  return parent ? parent->gameObject() : gameObject();
}

engine::GameObject& Piano::Item() const {
  engine::Transform* parent = transform().parent();
  return parent ? parent->gameObject() : gameObject();
}

// ---- bed ----

void Bed::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("yaEstaDurmiendo", yaEstaDurmiendo);
}

void Bed::Update() {
  // No body pointer is passed: a loose bed regains its tag and box but is given no rigid body.
  BackAmongRoomItems(gameObject(), nullptr);
}

void Bed::Touch(engine::GameObject& pet) {
  // Switching the component on again is not enough for a second sleep; the flag must be cleared
  // too, as the kind's release does.
  if (yaEstaDurmiendo) return;
  yaEstaDurmiendo = true;
  PetAnimationsManager* driver = Driver(manager);
  // Read before the sleep trigger is set, while the face still shows its waking pictures.
  if (driver) {
    // The sleeping state puts these pictures back when the pet wakes.
    if (auto* r = FaceRenderer(pet, "PetMouth")) driver->spriteBocaActual = r->sprite();
    if (auto* r = FaceRenderer(pet, "PetEyeLeft")) driver->spriteOjoActual = r->sprite();
    if (auto* r = FaceRenderer(pet, "PetEyeRight")) driver->spriteOjoActual2 = r->sprite();
  }
  CloseEyes(pet);
  if (engine::Animator* machine = PetMachine(manager)) {
    ResetTriggers(*machine, {pet_anim::kWalkingPet, pet_anim::kWalkingPetLeft});
    machine->SetTrigger(pet_anim::kMovingBody);
    machine->ResetTrigger(pet_anim::kMovingBody);
    machine->SetTrigger(pet_anim::kSleeping);
  }
  if (driver) driver->estaDurmiendo = true;
  GameManager& gm = GameManager::Current();
  gm.camaActual = &gameObject();
  gm.esta_Durmiendo = true;
  SetEnabled(false);
}

// ---- bathtub ----

void Bathtub::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  // The key is spelt with ñ although the member is not; data that names the field depends on this
  // spelling.
  visit("yaSeEstaBañando", yaSeEstaBanando);
}

void Bathtub::Update() {
  // Unlike the bed, a loose bath gets a rigid body with this material.
  BackAmongRoomItems(gameObject(), &bouncyMaterial);
}

void Bathtub::Touch(engine::GameObject& pet) {
  if (yaSeEstaBanando) return;
  yaSeEstaBanando = true;
  CloseEyes(pet);
  if (engine::Animator* machine = PetMachine(manager)) {
    ResetTriggers(*machine, {pet_anim::kWalkingPet, pet_anim::kWalkingPetLeft, pet_anim::kMovingBody});
    machine->SetTrigger(pet_anim::kTakingShower);
  }
  if (PetAnimationsManager* driver = Driver(manager)) driver->estaBanandose = true;
  GameManager& gm = GameManager::Current();
  gm.baneraActual = &gameObject();
  gm.estaBanando = true;
  SetOrder(gameObject(), kBathOrder);
  SetEnabled(false);
}

// ---- toy ----

void Toy::Update() {
  // There are three cases: no parent is a loose toy, the pet's hands mean a held one, and under
  // another parent, such as a shelf, nothing is done.
  engine::GameObject& self = gameObject();
  engine::Transform* parent = transform().parent();
  if (!parent) {
    BackAmongRoomItems(self, &bouncyMaterial);
    return;
  }
  if (parent->gameObject().name() != "PetHandsObject") return;
  if (transform().childCount() > 0) {
    engine::GameObject& first = transform().GetChild(0)->gameObject();
    if (first.activeSelf()) first.SetActive(false);
  }
  // Pinned to the origin of the hands at each Update, so the offset given in Touch lasts only
  // until the next one.
  transform().SetLocalPosition({0, 0, 0});
  SetOrder(self, kHeldOrder);
  // A sorting group orders its whole subtree, so it is preferred to the second child's own sprite.
  if (transform().childCount() > 1) {
    engine::GameObject& second = transform().GetChild(1)->gameObject();
    if (auto* group = second.GetComponent<engine::SortingGroup>())
      group->SetSortingOrder(kHeldOrder);
    else
      SetOrder(second, kHeldOrder);
  }
}

// Leaves the component on, since Update has to keep the held toy in place. With a pet that lacks
// the hands object nothing changes.
void Toy::Touch(engine::GameObject& pet) {
  engine::Transform* hands = pet.transform().Find("PetTop/PetHandsObject");
  if (!hands) return;
  // A body would let physics move the toy away from the hands. BackAmongRoomItems gives a new one
  // once the toy has no parent.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) engine::Destroy(*body);
  transform().SetParent(hands);
  if (auto* controller = pet.GetComponent<InteractuablePetController>()) controller->estaCaminando = true;
  if (engine::Animator* machine = PetMachine(manager)) machine->SetLayerWeight(pet_anim::kHands, 1);
  transform().SetLocalPosition({0, -0.038f, 0});
}

// ---- shelf ----

void ShelfScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject* other = collision.gameObject;
  if (other && other->CompareTag("ObjetoDeJuego")) other->transform().SetParent(&transform());
}

// ---- registration ----

namespace {

constexpr int kPetFigureLayer = 10;
constexpr const char* kRestingBoxName = "RestingBox";

}  // namespace

// Can be called again with the same flag: an existing copy is kept as it is, and removal without a
// copy does nothing.
void SetRestingBox(engine::GameObject& item, bool withBody) {
  engine::Transform* resting = item.transform().Find(kRestingBoxName);
  if (!withBody) {
    if (resting) engine::Runtime::Current()->Destroy(resting->gameObject());
    return;
  }
  const auto* own = item.GetComponent<engine::BoxCollider2D>();
  // An item with its own "Collider" child already rests on that.
  if (resting || !own || !own->isTrigger() || item.transform().Find("Collider")) return;
  // Applies to the two layers as a whole, not to this item, so repeating it for another item
  // changes nothing.
  engine::Physics2D::IgnoreLayerCollision(kPetFigureLayer, kRestingBoxLayer);
  engine::GameObject& box = engine::Runtime::Current()->CreateObject(kRestingBoxName, &item.transform());
  box.SetLayer(kRestingBoxLayer);
  // Behind the item's own box, so a tap still finds the item's layer first.
  box.transform().SetLocalPosition({0, 0, 1});
  auto& solid = box.AddComponent<engine::BoxCollider2D>();
  // Size and offset are copied once; a later change to the item's own box does not reach the copy.
  solid.SetSize(own->size());
  solid.SetOffset(own->offset());
}

// PetContact and Seat are abstract and so have no entry. Templates refer to these strings, so
// renaming one breaks the templates that hold it.
void RegisterFurnitureComponents(engine::ComponentRegistry& registry) {
  registry.Register<Chair>("Chair");
  registry.Register<Car>("Car");
  registry.Register<Piano>("Piano");
  registry.Register<Bed>("Bed");
  registry.Register<Bathtub>("Bathtub");
  registry.Register<Toy>("Toy");
  registry.Register<ShelfScript>("ShelfScript");
}

namespace {

template <class T>
ItemKind KindOf(void (*release)(T&) = nullptr) {
  ItemKind kind{
      .find = [](const engine::GameObject& o) -> engine::Behaviour* { return o.GetComponent<T>(); }};
  // The cast is valid only for a component of type T, which is what find of the same kind returns.
  if (release) kind.release = [release](engine::Behaviour& b) { release(static_cast<T&>(b)); };
  return kind;
}

}  // namespace

void RegisterFurnitureKinds() {
  RegisterItemKindUnlessSet("Chair", KindOf<Chair>());
  RegisterItemKindUnlessSet("Car", KindOf<Car>());
  RegisterItemKindUnlessSet("Piano", KindOf<Piano>());
  RegisterItemKindUnlessSet("Toy", KindOf<Toy>());
  // Without this release the flag set in Touch would stay up and the bed would refuse the pet from
  // then on.
  RegisterItemKindUnlessSet("Bed", KindOf<Bed>(+[](Bed& bed) { bed.yaEstaDurmiendo = false; }));
  RegisterItemKindUnlessSet("Bathtub", KindOf<Bathtub>(+[](Bathtub& tub) { tub.yaSeEstaBanando = false; }));
}

}  // namespace game
