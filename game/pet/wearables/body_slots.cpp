// The body slots: top, pants, shoes, tail, wings and hand accessory, as they differ from the pattern.
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/object_tags.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/item_db.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/wearables/companion_creature.h"
#include "game/pet/wearables/garment_steps.h"
#include "game/pet/wearables/wearable_placement.h"

namespace game {
namespace {

using engine::GameObject;

// A garment with fewer than three children is fine: each missing child is skipped.
void ShowFirstThreeChildren(GameObject& garment) {
  for (int i = 0; i < 3; ++i)
    if (GameObject* child = ChildAt(garment, i)) child->SetActive(true);
}

}  // namespace

// ---- top ----

void PetTop::StartSlot() {
  // Wear, KeepWorn and SwitchedOffWorn place the top from these two pairs, so they must be filled
  // before any of them runs.
  posicionTop = {posicionX, posicionY};
  escalaTop = {escalaX, escalaY};
}

void PetTop::LieInRoom() {
  BecomeRoomItem(false);
  ShowFirstThreeChildren(gameObject());
}

// Puts the top back at its own offset and scale inside the slot, at order 77. KeepWorn starts with
// the same step, so a change here also moves a top that is being worn.
void PetTop::SwitchedOffWorn() {
  transform().SetLocalPosition({posicionTop.x, posicionTop.y, 0});
  transform().SetLocalScale({escalaTop.x, escalaTop.y, 1});
  SetOwnOrder(77);
}

// A custom shirt's printed text draws on a canvas just above the shirt.
void PetTop::KeepWorn() {
  SwitchedOffWorn();
  // The canvas sits two levels down, on the first child of the first child. A plain top without
  // that chain ends here with only its own order set.
  GameObject* print = ChildAt(gameObject(), 0);
  GameObject* canvasHolder = print ? ChildAt(*print, 0) : nullptr;
  if (auto* canvas = canvasHolder ? canvasHolder->GetComponent<engine::Canvas>() : nullptr)
    canvas->SetSortingOrder(78);
}

void PetTop::SendBack(GameObject& worn, Inventario& closet) {
  SendBackKeepingText(worn, closet, CustomShirtKind(), &Inventario::AddItemCustomShirt);
}

// The parent is set without keeping the world position, and then the offset and scale are written
// as local values, so the top lands at the same place in the slot wherever it was let go.
void PetTop::Wear(engine::Transform& slot) {
  transform().SetParent(&slot, false);
  transform().SetLocalPosition({posicionTop.x, posicionTop.y, 0});
  transform().SetLocalScale({escalaTop.x, escalaTop.y, 1});
  gameObject().SetTag("Untagged");
}

// ---- pants ----

void PetPants::Awake() {
  // Only pants that wake directly under the pet's slot hide their hanger; without a parent, or
  // under another one, they keep it.
  const engine::Transform* parent = transform().parent();
  if (!parent || parent->gameObject().name() != "PetPantsCloth") return;
  if (engine::Transform* hanger = transform().Find("Gancho")) hanger->gameObject().SetActive(false);
}

void PetPants::StartSlot() {
  posicionPadre = {0, -0.17f};
  escala = {1, 1, 1};
}

void PetPants::LieInRoom() {
  transform().SetLocalScale(escala);
  BecomeRoomItem(false);
  ShowFirstThreeChildren(gameObject());
}

// Undoes part of LieInRoom, which switches on the first three children: child 0 is shown only
// while the pants lie in the room.
void PetPants::WhileNotLying() {
  if (GameObject* first = ChildAt(gameObject(), 0)) first->SetActive(false);
}

// Both steps are repeated here because Wear sets neither: it leaves the hanger and the local
// position as they were.
void PetPants::KeepWorn() {
  if (engine::Transform* hanger = transform().Find("Gancho")) hanger->gameObject().SetActive(false);
  Reposiciona();
}

void PetPants::Reposiciona() {
  transform().SetLocalPosition({posicionPadre.x, posicionPadre.y, 0});
}

// The worn frame step places them.
void PetPants::Wear(engine::Transform& slot) {
  transform().SetParent(&slot, false);
  gameObject().SetTag("Untagged");
}

// ---- shoes ----

void PetShoes::Awake() {
  // Stored before the parent is checked, so shoes that wake outside the slot have the reference
  // too.
  if (engine::Transform* collider = transform().Find("Collider")) colliderMascaraGO = &collider->gameObject();
  const engine::Transform* parent = transform().parent();
  if (parent && parent->gameObject().name() == "PetShoes") ShowCollider(false);
}

void PetShoes::LieInRoom() {
  // Read before BecomeRoomItem, so the answer describes the shoes as they arrived, whatever that
  // call does to their body.
  const bool hadBody = gameObject().GetComponent<engine::Rigidbody2D>() != nullptr;
  BecomeRoomItem(true);
  if (hadBody) ShowCollider(false);
}

void PetShoes::WhileNotLying() {
  const engine::Transform* parent = transform().parent();
  if (parent && parent->gameObject().name() == "PetShoes") ShowCollider(false);
}

void PetShoes::Wear(engine::Transform& slot) {
  transform().SetParent(&slot, false);
  transform().SetLocalPosition({0, -0.17f, 0});
  gameObject().SetTag("Untagged");
}

// ---- wings ----

void PetWings::StartSlot() {
  // Child 0 fills alaIzq and child 1 fills alaDer. A missing child or one without a sprite
  // renderer stores null, which Look skips.
  for (int i = 0; i < 2; ++i) {
    GameObject* picture = ChildAt(gameObject(), i);
    auto* renderer = picture ? picture->GetComponent<engine::SpriteRenderer>() : nullptr;
    (i == 0 ? alaIzq : alaDer) = renderer;
  }
  animadorAlas = gameObject().GetComponent<engine::Animator>();
  // The third child is the holder of up to two particle systems. Wings without it return early and
  // leave tieneParticulas untouched.
  GameObject* sparkles = ChildAt(gameObject(), 2);
  if (!sparkles) return;
  for (int i = 0; i < 2; ++i)
    if (GameObject* child = ChildAt(*sparkles, i))
      rendererParticulas[i] = child->GetComponent<engine::ParticleSystem>();
  tieneParticulas = true;
}

void PetWings::LieInRoom() {
  // The behaviour stays off while the wings lie; the drag script's Prepare switches it on again
  // when they are picked up.
  SetEnabled(false);
  gameObject().SetTag(std::string(kRoomItemTag));
}

// Still under the room item container (lying or carried), flapping anywhere else (worn).
void PetWings::Look() {
  // Wings with no parent at all count as worn, since only a parent named ItemsInRoom makes them
  // room wings.
  const engine::Transform* parent = transform().parent();
  const bool inRoom = parent && parent->gameObject().name() == "ItemsInRoom";
  engine::Animator* machine = animadorAlas.Get();
  if (machine) {
    // The opposite trigger is cleared first, so a request left from the other state cannot fire
    // after the new one.
    machine->ResetTrigger(inRoom ? "PetWingsAnimation" : "PetWingsStatic");
    machine->SetTrigger(inRoom ? "PetWingsStatic" : "PetWingsAnimation");
    if (!inRoom) machine->SetEnabled(true);
  }
  // The sparkles stay one order in front of the wings in both states: -26 over -27 in the room, 65
  // over 64 when worn.
  for (const auto& wing : {alaIzq, alaDer})
    if (engine::SpriteRenderer* renderer = wing.Get()) renderer->SetSortingOrder(inRoom ? -27 : 64);
  for (const auto& sparkle : rendererParticulas)
    if (engine::Renderer* renderer = sparkle.Get()) renderer->SetSortingOrder(inRoom ? -26 : 65);
}

void PetWings::Wear(engine::Transform& slot) {
  transform().SetParent(&slot, false);
  transform().SetLocalPosition({-0.08f, posicionY, 0});
  gameObject().SetTag("Untagged");
}

// ---- hand accessory ----

void HandAccessory::StartSlot() {
  posicionLocal = {posicionX, posicionY};
  // A companion already assigned is kept; the lookup on the same object only fills an empty
  // reference.
  if (!companionAnimal) companionAnimal = gameObject().GetComponent<CompanionAnimal>();
  if (ScriptManager* registry = runtime()->FindObjectOfType<ScriptManager>())
    if (registry->inventory) inventario = registry->inventory;
}

void HandAccessory::KeepWorn() {
  // The order is relative to the pet's layer: an orderInLayerOverPet of 3 draws the accessory at
  // 53.
  SetOwnOrder(orderInLayerOverPet + 50);
  transform().SetLocalPosition({posicionLocal.x, posicionLocal.y, 0});
  const CompanionAnimal* companion = companionAnimal.Get();
  GameObject* figure = Mascota.Get();
  // Once a creature is registered, this ends the step before the catalogue is searched, so the
  // lookup below runs only when one has to be made.
  if (!companion || !figure || GameManager::Current().companionAnimal) return;
  const auto* info = gameObject().GetComponent<ObjetoInfo>();
  // An accessory without item info, or one the catalogue does not know, passes an empty folder
  // name on to the template search.
  const Item* item = info ? ItemDB::Catalogue().InitDatabaseItem(info->ID) : nullptr;
  MakeCompanionCreature(*figure, *companion, item ? item->Inventory : std::string());
}

}  // namespace game
