/*
 * Takes a food from its first touch to being eaten, or back to the room. The physics callbacks all
 * lead to Touch, which feeds a creature, refuses the food or hangs it under the pet's PetFood
 * node. Update recognises that parent and starts SubeHambre, which waits and then has Digest apply
 * what FoodEffectOf returns. GameManager's comidaActual ties the wait to this food: if it names
 * something else afterwards, nothing is paid. A food with no parent that nobody carries is settled
 * by BackIntoRoom.
 */
#include "game/pet/life/food.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/creatures.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/life/care_manager.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/item_kinds.h"
#include "game/pet/life/pet_animations_manager.h"
#include "game/pet/life/pet_house.h"

namespace game {
namespace {

constexpr int kMouthLayer = 9;
constexpr int kMouthOrder = 109;
constexpr int kLooseLayer = 11;

// Food::Update recognises a food in the mouth by this node's name, so the path here and the name
// tested there must agree.
engine::Transform* MouthOf(engine::GameObject& pet) {
  return pet.transform().Find("PetTop/PetFood");
}

PetAnimationsManager* DriverOf(engine::GameObject& pet) {
  return pet.GetComponent<PetAnimationsManager>();
}

engine::GameObject* ColliderChild(engine::GameObject& food) {
  engine::Transform* child = food.transform().Find("Collider");
  return child ? &child->gameObject() : nullptr;
}

// The same animator layer that the care manager raises for the sad look, so the two numbers must
// stay equal.
constexpr int kSadLayer = 4;
// A creature is fed once by a food, which goes 2 s after the touch.
constexpr float kPetlingFoodSeconds = 2;

void Place(engine::GameObject& pet, const char* eye, engine::Vector3 at, engine::Vector3 scale) {
  if (engine::Transform* t = pet.transform().Find(std::string("PetFace/") + eye)) {
    t->SetLocalPosition(at);
    t->SetLocalScale(scale);
  }
}

void ShowIcon(const engine::Component& from, FoodEffect::Icon icon) {
  switch (icon) {
    case FoodEffect::Icon::kHealth:
      return ShowNeedIcon(from, NeedIcon::kHealth);
    case FoodEffect::Icon::kHygiene:
      return ShowNeedIcon(from, NeedIcon::kHygiene);
    case FoodEffect::Icon::kFullness:
      return ShowNeedIcon(from, NeedIcon::kFullness);
    case FoodEffect::Icon::kNone:
      // Foods that raise several needs or none carry no icon, so only their label rises.
      break;
  }
}

}  // namespace

// The limit is strict: a fullness of 94 after eating earns 5, and 95 earns 1.
PlainFoodReward PlainFoodRewardFor(int fullnessAfter) {
  return fullnessAfter < 95 ? PlainFoodReward{5, "+5"} : PlainFoodReward{1, "+1"};
}

void Food::Register() {
  RegisterItemKindUnlessSet("Food", {.find = [](const engine::GameObject& o) -> engine::Behaviour* {
                              return o.GetComponent<Food>();
                            }});
}

// Amounts are what the kind offers, not what the pet will gain; AddToNeeds does the capping. A 100
// therefore fills a need from any level between 0 and 100.
FoodEffect FoodEffectOf(const Food& food, int valorHambre, int fullnessBefore) {
  using Icon = FoodEffect::Icon;
  const std::string& kind = food.tipoDeComida;
  if (kind == "MagicaHigiene")
    return {.higiene = 100, .icon = Icon::kHygiene, .label = "+15", .experience = 20};
  if (kind == "MagicaAmor") return {.salud = 100, .icon = Icon::kHealth, .label = "+15", .experience = 20};
  if (kind == "MagicaHambre")
    return {.hambre = 100, .icon = Icon::kFullness, .label = "+15", .experience = 20};
  if (kind == "MagicaRellenable")
    return {.salud = 100, .higiene = 100, .hambre = 100, .label = "+35", .experience = 60};
  if (kind == "Personalizable")
    return {.salud = static_cast<float>(food.PersSalud),
            .higiene = static_cast<float>(food.PersHigiene),
            .hambre = food.PersHambre,
            .label = food.PersTextExp,
            .experience = food.PersExp};
  if (kind == "MagicaExperiencia") return {.label = "+40", .experience = 150};
  if (kind == "Poo") return {.label = "+10", .experience = 10, .droppings = true};
  // The sum is compared uncapped: 70 plus a food of 20 is 90 and earns 5, while 80 plus 20 is 100
  // and earns 1.
  const PlainFoodReward reward = PlainFoodRewardFor(fullnessBefore + valorHambre);
  return {.hambre = valorHambre,
          .icon = Icon::kFullness,
          .label = reward.label,
          .experience = reward.experience,
          .plain = true};
}

void Food::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("tipoDeComida", tipoDeComida);
  visit("PersTextExp", PersTextExp);
  visit("PersExp", PersExp);
  visit("PersHambre", PersHambre);
  visit("PersHigiene", PersHigiene);
  visit("PersSalud", PersSalud);
}

void Food::Update() {
  engine::GameObject& self = gameObject();
  engine::Transform* parent = self.transform().parent();
  // The parent's name is the whole test, so any code that hangs a food under such a node starts
  // the eating. This branch repeats every frame while the food stays there.
  if (parent && parent->gameObject().name() == "PetFood") {
    GameManager::Current().insertion.objectLayering = nullptr;
    if (engine::GameObject* collider = ColliderChild(self)) collider->SetActive(false);
    self.SetLayer(kMouthLayer);
    PetAnimationsManager* driver = nullptr;
    // Climbs from the mouth to the nearest ancestor with an animation driver, so the depth of the
    // node within the pet does not matter.
    for (engine::Transform* up = parent; up && !driver; up = up->parent())
      driver = DriverOf(up->gameObject());
    // The first flag stops this food from starting its meal again on the next frame; the driver's
    // flag stops it from starting while another one is being eaten.
    if (!eating_ && driver && !driver->estaComiendo) StartCoroutine(SubeHambre());
    self.transform().SetLocalPosition({0, 0, 0});
    if (auto* sprite = self.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(kMouthOrder);
    return;
  }
  const FoodMover* mover = engine::FindService<FoodMover>(*this);
  // With no mover in the scene, a food without a parent counts as let go.
  if (!parent && !(mover && mover->Carrying())) BackIntoRoom();
}

void Food::BackIntoRoom() {
  engine::GameObject& self = gameObject();
  // Disabling the component ends the per-frame checks and makes Touch ignore contacts until the
  // food is enabled again.
  SetEnabled(false);
  self.SetTag("ObjetoDeJuego");
  self.SetLayer(kLooseLayer);
  if (engine::GameObject* container = engine::Runtime::Current()->FindWithTag(kRoomItemContainerTag))
    self.transform().SetParent(&container->transform(), true);
  // Touch destroys the body when the food goes into the mouth, so a returned food needs a new one.
  // An existing body keeps its settings.
  if (!self.GetComponent<engine::Rigidbody2D>()) {
    auto& body = self.AddComponent<engine::Rigidbody2D>();
    body.SetFreezeRotation(true);
    body.SetSharedMaterial(bouncyMaterial);
  }
  // An inactive Collider child marks a food that was in the mouth or otherwise held; only then is
  // its drawing order reset.
  if (engine::GameObject* collider = ColliderChild(self); collider && !collider->activeSelf()) {
    collider->SetActive(true);
    if (auto* sprite = self.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(0);
  }
  // SubeHambre switches the box off, so a meal that was called off has to get it back here.
  if (auto* box = self.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
}

// Enter and stay both lead to Touch, so it is called repeatedly during one contact and must guard
// itself against repeats.
void Food::OnTriggerEnter2D(engine::Collider2D& other) {
  Touch(other.gameObject());
}
void Food::OnTriggerStay2D(engine::Collider2D& other) {
  Touch(other.gameObject());
}
void Food::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject) Touch(*collision.gameObject);
}
void Food::OnCollisionStay2D(const engine::Collision2D& collision) {
  if (collision.gameObject) Touch(*collision.gameObject);
}

void Food::Touch(engine::GameObject& other) {
  if (!isActiveAndEnabled() || eating_) return;
  // The creature is tested before the pet's tag, and feeding it never involves the mouth or the
  // eating state.
  if (other.GetComponent<Petling>()) return FeedPetling(other);
  if (!other.CompareTag("Mascota")) return;
  GameManager::Current().insertion.objectLayering = nullptr;
  engine::Transform* mouth = MouthOf(other);
  if (!mouth) return;
  PetAnimationsManager* driver = DriverOf(other);
  engine::GameObject& self = gameObject();
  // The mouth is taken and the pet is eating: the mover is told, the item's ID goes back to the
  // inventory and this object is destroyed, so the meal under way is not disturbed.
  if (mouth->childCount() == 1 && driver && driver->estaComiendo) {
    if (FoodMover* mover = engine::FindService<FoodMover>(*this)) mover->RefuseWhileEating();
    const auto* info = self.GetComponent<ObjetoInfo>();
    if (auto* inventario = engine::Runtime::Current()->FindObjectOfType<Inventario>(); inventario && info)
      inventario->AddItemFood(info->ID);
    engine::Runtime::Current()->Destroy(self);
    return;
  }
  // Removed before the food is hung in the mouth, because a body would go on moving it by physics
  // instead of letting it follow the pet.
  if (auto* body = self.GetComponent<engine::Rigidbody2D>()) engine::Runtime::Current()->Destroy(*body);
  self.transform().SetParent(mouth, true);
  self.SetTag("Untagged");
}

// Once per food, not on every step of the touch: the creature eats the food it was given, once.
void Food::FeedPetling(engine::GameObject& other) {
  if (fedPetling_) return;
  fedPetling_ = true;
  const auto* info = gameObject().GetComponent<ObjetoInfo>();
  // A food without item data still counts as given, with a value of 0.
  other.GetComponent<Petling>()->AlimentaCon(info ? info->valorHambre : 0);
  engine::Runtime::Current()->Destroy(gameObject(), kPetlingFoodSeconds);
}

void Food::EatingLook(engine::GameObject* pet) {
  if (!pet) return;
  // The eating flags are set before this call, so the mood check sees a busy pet and does not
  // raise the layer again during the meal.
  if (PetAnimationsManager* driver = DriverOf(*pet); driver && driver->MascotaAnimator)
    driver->MascotaAnimator->SetLayerWeight(kSadLayer, 0);
  Place(*pet, "PetEyeLeft", {-0.693f, -0.2182f, 0}, {1.474773f, 1.346554f, 1});
  Place(*pet, "PetEyeRight", {0.7058f, -0.2523f, 0}, {1.541962f, 1.411439f, 1});
}

// The kind's effect, then the counters; only plain food counts toward the feeding trophies.
void Food::Digest(DataInicialization& data, engine::GameObject* pet) {
  const auto* info = gameObject().GetComponent<ObjetoInfo>();
  // Worked out before the needs are raised, because it adds the food's value itself. With fullness
  // 70 and a food of 20 it sees 90 and pays 5; read afterwards it would count the 20 twice, see
  // 110 and pay 1.
  const FoodEffect effect = FoodEffectOf(*this, info ? info->valorHambre : 0, data.hambre);
  AddToNeeds(data, effect.salud, effect.hambre, effect.higiene);
  if (effect.droppings && careManager && pet)
    for (int i = 0; i < 2; ++i) careManager->MakeDropping(pet->transform().position());
  ShowIcon(*this, effect.icon);
  ShowPointsLabel(*this, effect.label);
  GrantExperience(*this, effect.experience);
  if (!effect.plain) return;
  ++data.vecesAlimentada;
  AwardTrophy(*this, TrophyLine::kFeeding);
}

engine::Task Food::SubeHambre() {
  // Set before the first wait, since Update runs again on the next frame and would otherwise start
  // a second meal.
  eating_ = true;
  engine::GameObject& self = gameObject();
  GameManager& gm = GameManager::Current();
  // Marks whose meal this is. The check after the waits compares against it, so clearing or
  // replacing it calls the meal off.
  gm.comidaActual = &self;
  gm.esta_Comiendo = true;
  if (engine::GameObject* collider = ColliderChild(self)) collider->SetActive(false);
  if (auto* box = self.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  engine::GameObject* pet = engine::Runtime::Current()->FindWithTag("Mascota");
  engine::Ref<PetAnimationsManager> driver = pet ? DriverOf(*pet) : nullptr;
  if (driver) driver->estaComiendo = true;
  EatingLook(pet);
  if (!careManager) careManager = engine::Runtime::Current()->FindObjectOfType<CareManager>();
  co_await engine::WaitForSeconds(4);
  co_await engine::WaitForSeconds(0.5f);
  // A cancel gave the food back to the room uneaten.
  if (gm.comidaActual.Get() != &self) {
    // Lets the food be eaten later. The shared eating flags are not touched here, as this food is
    // no longer the current one.
    eating_ = false;
    co_return;
  }
  if (driver) driver->estaComiendo = false;
  gm.esta_Comiendo = false;
  gm.comidaActual = nullptr;
  // Without house data no need, experience or trophy is given, yet the food is still used up.
  if (DataInicialization* data = HouseData(*this)) Digest(*data, pet);
  if (driver)
    if (InteractuablePetController* controller = driver->interactuablePet.Get())
      controller->estaCaminando = true;
  // Comes last because Digest still reads this object's item data and kind.
  engine::Runtime::Current()->Destroy(self);
}

}  // namespace game
