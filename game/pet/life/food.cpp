#include "game/pet/life/food.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/life/item_kinds.h"
#include "game/pet/life/life_seam.h"
#include "game/pet/life/pet_animations_manager.h"

namespace game {
namespace {

constexpr int kMouthLayer = 9;
constexpr int kMouthOrder = 109;
constexpr int kLooseLayer = 11;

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

}  // namespace

FoodMoverLink& FoodMoverLink::Current() {
  static FoodMoverLink link;
  return link;
}

PlainFoodReward PlainFoodRewardFor(int fullnessAfter) {
  return fullnessAfter < 95 ? PlainFoodReward{5, "+5"} : PlainFoodReward{1, "+1"};
}

void Food::Register() {
  RegisterItemKindUnlessSet("Food", {.find = [](const engine::GameObject& o) -> engine::Behaviour* {
                              return o.GetComponent<Food>();
                            }});
}

void Food::ReadFields(const nlohmann::json& fields) {
  Behaviour::ReadFields(fields);
  tipoDeComida = fields.value("tipoDeComida", tipoDeComida);
}

void Food::Update() {
  engine::GameObject& self = gameObject();
  engine::Transform* parent = self.transform().parent();
  if (parent && parent->gameObject().name() == "PetFood") {
    GameManager::Current().insertion.objectLayering = nullptr;
    if (engine::GameObject* collider = ColliderChild(self)) collider->SetActive(false);
    self.SetLayer(kMouthLayer);
    PetAnimationsManager* driver = nullptr;
    for (engine::Transform* up = parent; up && !driver; up = up->parent())
      driver = DriverOf(up->gameObject());
    if (!eating_ && driver && !driver->estaComiendo) StartCoroutine(SubeHambre());
    self.transform().SetLocalPosition({0, 0, 0});
    if (auto* sprite = self.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(kMouthOrder);
    return;
  }
  const FoodMoverLink& mover = FoodMoverLink::Current();
  if (!parent && !(mover.carrying && mover.carrying())) BackIntoRoom();
}

void Food::BackIntoRoom() {
  engine::GameObject& self = gameObject();
  SetEnabled(false);
  self.SetTag("ObjetoDeJuego");
  self.SetLayer(kLooseLayer);
  if (engine::GameObject* container = engine::Runtime::Current()->FindWithTag(kRoomItemContainerTag))
    self.transform().SetParent(&container->transform(), true);
  if (!self.GetComponent<engine::Rigidbody2D>()) {
    auto& body = self.AddComponent<engine::Rigidbody2D>();
    body.SetFreezeRotation(true);
    body.SetSharedMaterial(bouncyMaterial);
  }
  if (engine::GameObject* collider = ColliderChild(self); collider && !collider->activeSelf()) {
    collider->SetActive(true);
    if (auto* sprite = self.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(0);
  }
  if (auto* box = self.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
}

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
  if (!isActiveAndEnabled() || eating_ || !other.CompareTag("Mascota")) return;
  GameManager::Current().insertion.objectLayering = nullptr;
  engine::Transform* mouth = MouthOf(other);
  if (!mouth) return;
  PetAnimationsManager* driver = DriverOf(other);
  engine::GameObject& self = gameObject();
  if (mouth->childCount() == 1 && driver && driver->estaComiendo) {
    if (FoodMoverLink::Current().refused) FoodMoverLink::Current().refused();
    const auto* info = self.GetComponent<ObjetoInfo>();
    if (auto* inventario = engine::Runtime::Current()->FindObjectOfType<Inventario>(); inventario && info)
      inventario->AddItemFood(info->ID);
    engine::Runtime::Current()->Destroy(self);
    return;
  }
  if (auto* body = self.GetComponent<engine::Rigidbody2D>()) engine::Runtime::Current()->Destroy(*body);
  self.transform().SetParent(mouth, true);
  self.SetTag("Untagged");
}

engine::Task Food::SubeHambre() {
  eating_ = true;
  engine::GameObject& self = gameObject();
  GameManager& gm = GameManager::Current();
  gm.comidaActual = &self;
  gm.esta_Comiendo = true;
  if (engine::GameObject* collider = ColliderChild(self)) collider->SetActive(false);
  if (auto* box = self.GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  engine::GameObject* pet = engine::Runtime::Current()->FindWithTag("Mascota");
  engine::Ref<PetAnimationsManager> driver = pet ? DriverOf(*pet) : nullptr;
  if (driver) driver->estaComiendo = true;
  co_await engine::WaitForSeconds(4);
  co_await engine::WaitForSeconds(0.5f);
  const auto* info = self.GetComponent<ObjetoInfo>();
  const int fullness = info ? info->valorHambre : 0;
  if (driver) driver->estaComiendo = false;
  gm.esta_Comiendo = false;
  gm.comidaActual = nullptr;
  ScriptManager* registry = DataInicialization::scriptManager.Get();
  if (DataInicialization* data = registry ? registry->dataInit.Get() : nullptr) {
    data->hambre += fullness;
    ++data->vecesAlimentada;
    const PlainFoodReward reward = PlainFoodRewardFor(data->hambre);
    LifeSeam& seam = LifeSeam::Current();
    if (seam.showPointsLabel) seam.showPointsLabel(reward.label);
    if (seam.actualizaXP) seam.actualizaXP(reward.experience);
    if (seam.actualizaStatsUI) seam.actualizaStatsUI();
  }
  engine::Runtime::Current()->Destroy(self);
}

}  // namespace game
