// Template fields of the garment family and the slot pattern every garment follows: the older garment in
// the slot goes, a garment let go in the room lies there with a body, touching the pet puts it on.
#include "game/pet/wearables/wearable_placement.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/object_tags.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/wearables/dressing_tools.h"
#include "game/pet/wearables/garment_measures.h"
#include "game/pet/wearables/small_clothing.h"

namespace game {

void PetWearable::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("posicionX", posicionX);
  visit("posicionY", posicionY);
  visit("escalaX", escalaX);
  visit("escalaY", escalaY);
  visit("rotacion", rotacion);
  visit("orderInLayerOverPet", orderInLayerOverPet);
  visit("posicionX2", posicionX2);
  visit("posicionY2", posicionY2);
  visit("tagMascota", tagMascota);
  visit("bouncyMaterial", engine::PhysicsMaterial2D::Field(bouncyMaterial));
}

void PetWig::VisitFields(engine::FieldVisitor& visit) {
  PetWearable::VisitFields(visit);
  visit("Anatomy2", Anatomy2);
  visit("isCustomWig", isCustomWig);
}

void CompanionAnimal::VisitFields(engine::FieldVisitor& visit) {
  Behaviour::VisitFields(visit);
  visit("Creatura", Creatura);
}

// ---- the pattern ----

void PetWearable::Start() {
  inventario = runtime()->FindObjectOfType<Inventario>();
  if (engine::Transform* collider = transform().Find("Collider")) colliderMascaraGO = &collider->gameObject();
  Mascota = runtime()->FindWithTag(tagMascota);
  StartSlot();
}

engine::Transform* PetWearable::Slot() const {
  const engine::GameObject* figure = Mascota.Get();
  return figure ? figure->transform().Find(SlotPath()) : nullptr;
}

bool PetWearable::IsWorn() const {
  const engine::Transform* slot = Slot();
  return slot && transform().parent() == slot;
}

bool PetWearable::LiesInRoom() const {
  const engine::Transform* parent = transform().parent();
  return parent && parent->gameObject().name() == "ItemsInRoom" && !ArrastrandoRopa(gameObject());
}

void PetWearable::Update() {
  NoteOlder();
  if (LiesInRoom()) {
    LieInRoom();
  } else {
    WhileNotLying();
  }
  AfterFrame();
}

void PetWearable::AfterFrame() {
  if (IsWorn()) KeepWorn();
}

void PetWearable::OnDisable() {
  SwitchedOff();
}

void PetWearable::SwitchedOff() {
  if (IsWorn()) SwitchedOffWorn();
}

// The slot holds the old and the new garment for one frame after a change; the older one goes.
void PetWearable::NoteOlder() {
  engine::Transform* slot = Slot();
  if (!slot) return;
  const int count = slot->childCount();
  if (count < (NotesOlderFromOne() ? 1 : 2)) return;
  engine::GameObject& oldest = slot->GetChild(0)->gameObject();
  if (oldest.IsDestroyed()) return;  // it leaves at the end of this frame
  older = &oldest;
  if (DressingTools* tools = DressingToolsOf(oldest)) tools->RemoveChestSwitch(oldest);
  if (count >= 2) engine::Destroy(oldest);
}

void PetWearable::LieInRoom() {
  BecomeRoomItem(true);
}

void PetWearable::WhileNotLying() {
  ShowCollider(false);
}

void PetWearable::BecomeRoomItem(bool withBody) {
  SetEnabled(false);
  gameObject().SetTag(std::string(kRoomItemTag));
  ShowCollider(true);
  if (!withBody || gameObject().GetComponent<engine::Rigidbody2D>()) return;
  auto& body = gameObject().AddComponent<engine::Rigidbody2D>();
  std::shared_ptr<engine::PhysicsMaterial2D> material = bouncyMaterial;
  if (!material)
    if (auto* data = runtime()->FindObjectOfType<DataInicialization>()) material = data->bounceMaterial;
  body.SetSharedMaterial(material);
  body.SetFreezeRotation(true);
}

void PetWearable::ShowCollider(bool shown) {
  if (engine::GameObject* collider = colliderMascaraGO.Get()) collider->SetActive(shown);
}

void PetWearable::SetOwnOrder(int order) {
  if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) renderer->SetSortingOrder(order);
}

void PetWearable::PlaceScaleTurn(engine::Vector2 position, bool turns) {
  transform().SetLocalPosition({position.x, position.y, 0});
  transform().SetLocalScale({escalaX, escalaY, 1});
  if (turns) transform().SetLocalEulerAngles({0, 0, rotacion});
}

void PetWearable::Wear(engine::Transform& slot) {
  transform().SetParent(&slot, false);
  PlaceScaleTurn({posicionX, posicionY}, true);
  gameObject().SetTag("Untagged");
}

// A contact may come in the physics step before the garment's first Start.
Inventario* PetWearable::Closet() {
  if (!inventario) inventario = runtime()->FindObjectOfType<Inventario>();
  return inventario.Get();
}

void PetWearable::SendBack(engine::GameObject& worn, Inventario& closet) {
  if (const auto* info = worn.GetComponent<ObjetoInfo>()) closet.AddItemCloset(info->ID);
}

// Only the player's pet is dressed; contacts arrive also while the behaviour is off.
void PetWearable::Touch(engine::Collider2D& other, bool begins) {
  if (!isActiveAndEnabled() || !other.gameObject().CompareTag("Mascota")) return;
  engine::Transform* slot = other.gameObject().transform().Find(SlotPath());
  if (!slot) return;
  if (ToolsHidden() != Tools::kNone) {
    GameManager::Current().insertion.objectLayering.Reset();
    if (DressingTools* tools = DressingToolsOf(gameObject()))
      tools->HideItemTools(ToolsHidden() == Tools::kWithDeformation);
  }
  // The pet already wears this very garment: nothing goes back (else a copy would reach the closet).
  if (transform().parent() == slot && slot->childCount() == 1) return;
  TouchPet(*slot, begins);
}

void PetWearable::TouchPet(engine::Transform& slot, bool) {
  if (slot.childCount() == 1) {
    SwapWith(slot);
  } else {
    Wear(slot);
  }
}

// The worn garment goes back to the closet and leaves, this one takes its place, and the drag ends.
void PetWearable::SwapWith(engine::Transform& slot) {
  engine::GameObject& worn = slot.GetChild(0)->gameObject();
  if (Inventario* closet = Closet()) {
    SendBack(worn, *closet);
  } else {
    engine::Log::Warning("no closet in the scene: the garment worn stays on the pet");
    Wear(slot);
    return;
  }
  engine::Destroy(worn);
  Wear(slot);
  if (DressingTools* tools = DressingToolsOf(gameObject())) tools->EndDrag();
}

void RegisterWearablePlacements(engine::ComponentRegistry& r) {
  r.Register<PetMask>("PetMask");
  r.Register<PetTop>("PetTop");
  r.Register<PetPants>("PetPants");
  r.Register<PetGlasses>("PetGlasses");
  r.Register<PetHat>("PetHat");
  r.Register<PetTail>("PetTail");
  r.Register<PetWings>("PetWings");
  r.Register<PetShoes>("PetShoes");
  r.Register<HandAccessory>("HandAccessory");
  r.Register<PetWig>("PetWig");
  r.Register<LongArmLeft>("LongArmLeft");
  r.Register<LongArmRight>("LongArmRight");
  r.Register<LongLegLeft>("LongLegLeft");
  r.Register<LongLegRight>("LongLegRight");
  r.Register<LeftShoe>("LeftShoe");
  r.Register<RightShoe>("RightShoe");
  RegisterGarmentMeasures(r);
  r.Register<CompanionAnimal>("CompanionAnimal");
  RegisterSmallClothing(r);
}

}  // namespace game
