/*
 * Frees the pet from its current action, switches the colliders of what it wears, and shows the
 * refusal panel and rising icons. Start fills the references the other methods rely on, and each
 * of them skips the parts it cannot find. Cancelling resets the walking and eating flags, disables
 * the touch controller, then detaches food and seat. Nothing here enables that controller again,
 * so whoever closes the mode has to. The seated and greeted flags live in the shared GameManager,
 * not in this class.
 */
#include "game/house/inventory/inventory_pet_services.h"

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/physics/shape_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/script_manager.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/online/social/get_gifts.h"
#include "game/pet/life/interactuable_pet_controller.h"
#include "game/pet/life/item_kinds.h"
#include "game/pet/life/need_bubbles.h"
#include "game/pet/life/pet_animations_manager.h"

namespace game {
namespace {

using engine::GameObject;

constexpr const char* kRidingSeat = "AnimatedSeat";

GameObject* Child(GameObject& parent, std::string_view path) {
  engine::Transform* found = parent.transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

// Accepts null and objects without a box collider, so callers can pass the result of a lookup
// straight in.
void SwitchBox(GameObject* object, bool on) {
  if (!object) return;
  if (auto* box = object->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

GameObject* FirstChild(GameObject& parent) {
  return parent.transform().childCount() > 0 ? &parent.transform().GetChild(0)->gameObject() : nullptr;
}

// Goes by the item type in ObjetoInfo; a piece without that component does not count as a hand
// accessory.
bool IsHandAccessory(const GameObject& piece) {
  const auto* info = piece.GetComponent<ObjetoInfo>();
  return info && info->itemType == "handAccessory";
}

// The first hand accessory among the children of `holder`: the box collider of its child 0.
void SwitchHandAccessory(GameObject* holder, bool on) {
  if (!holder) return;
  for (int i = 0; i < holder->transform().childCount(); ++i) {
    GameObject& piece = holder->transform().GetChild(i)->gameObject();
    if (!IsHandAccessory(piece)) continue;
    SwitchBox(FirstChild(piece), on);
    // Stops at the first match, so a second hand accessory in the same holder keeps its collider
    // state.
    return;
  }
}

bool HasChildren(GameObject* object) {
  return object && object->transform().childCount() > 0;
}

}  // namespace

// Fills only the references that are still empty, so those set by the scene builder are kept.
void InventoryPetServices::Start() {
  if (!Pet) Pet = runtime()->FindWithTag("Mascota");
  if (!scriptManager) scriptManager = runtime()->FindObjectOfType<ScriptManager>();
  if (!itemsInRoom) itemsInRoom = runtime()->FindWithTag(std::string(kRoomItemContainerTag));
  if (!getGifts) getGifts = runtime()->FindObjectOfType<GetGifts>();
}

void InventoryPetServices::AnulaAccionesMascota() {
  GameObject* pet = Pet.Get();
  if (!pet) return;
  auto* driver = pet->GetComponent<PetAnimationsManager>();
  // The registry's controller is used whenever there is a registry, even if its reference is
  // empty. The pet's own component is the fallback only when there is no registry at all.
  InteractuablePetController* controller =
      scriptManager ? scriptManager->interactPet.Get() : pet->GetComponent<InteractuablePetController>();
  if (engine::Animator* machine = driver ? driver->MascotaAnimator.Get() : nullptr) machine->Rebind();
  if (controller) {
    // Stores the pet's present position and clears the click and direction flags. These are the
    // values the controller holds when it is enabled again, so it does not resume the cancelled
    // action.
    controller->petPos = pet->transform().position();
    controller->estaCaminando = controller->permitidoCaminar = true;
    controller->clickeoObjetoAtras = controller->clickeoObjetoDelante = controller->tocoJuguete = false;
    controller->caminandoIzquierda = controller->caminandoDerecha = false;
  }
  if (driver)
    driver->estaComiendo = driver->estaVolando = driver->estaCaminandoIzquierda =
        driver->estaCaminandoDerecha = false;
  if (controller) controller->SetEnabled(false);
  ReleaseFoodInMouth(*pet);
  ReleaseRidingSeat(*pet);
  // The target's tint goes back to white before the reference is dropped, because afterwards the
  // object could no longer be reached from here. A target without a sprite or material is still
  // forgotten.
  if (GameObject* target = controller ? controller->target.Get() : nullptr) {
    if (auto* picture = target->GetComponent<engine::SpriteRenderer>())
      if (engine::Material* material = picture->material()) material->SetColor(engine::Color::White());
    controller->target = nullptr;
  }
}

// The eating routine ends where it stands; the food's own handling puts it back among the room items.
void InventoryPetServices::ReleaseFoodInMouth(GameObject& pet) {
  GameObject* mouth = Child(pet, "PetTop/PetFood");
  GameObject* food = mouth ? FirstChild(*mouth) : nullptr;
  if (!food) return;
  // The routine is stopped before the food is moved, so it cannot go on acting on a piece that has
  // left the mouth.
  if (engine::Behaviour* eating = FindItemKind(*food, "Food")) eating->StopAllCoroutines();
  // The food becomes a sibling of the pet, under the pet's own parent.
  food->transform().SetParent(pet.transform().parent());
}

void InventoryPetServices::ReleaseRidingSeat(GameObject& pet) {
  GameObject* seat = runtime()->Find(kRidingSeat);
  if (!seat) return;
  // Cleared as soon as the seat object exists, even if it is empty. The animation and chair steps
  // below run only when something is on the seat.
  GameManager::Current().estaSentado = false;
  if (!HasChildren(seat)) return;
  if (auto* driver = pet.GetComponent<PetAnimationsManager>())
    if (engine::Animator* machine = driver->MascotaAnimator.Get()) {
      // Triggers still waiting are cleared before MovingBody is set, otherwise one of them could
      // start a sitting, walking or eating animation after the release.
      for (const char* trigger :
           {"WalkingPet", "WalkingPetLeft", "TouchedPet", "HappyPetInChair", "EatingPet"})
        machine->ResetTrigger(trigger);
      machine->SetTrigger("MovingBody");
      machine->SetLayerWeight(0, 1);
      machine->SetLayerWeight(1, 1);
    }
  // The seat the pet rides puts the pet, its animated part and itself back.
  if (GameObject* holder = Child(pet, "Seat(Clone)"))
    if (GameObject* chair = FirstChild(*holder)) ReleaseItemKind(*chair, "AnimatedChair");
}

// Acts once: later calls return at the flag. The flag is set even when there is no pet or
// animator, so the greeting counts as done in that case too.
void InventoryPetServices::VerificaEstaSaludando() {
  GameManager& state = GameManager::Current();
  if (state.yaSaludo) return;
  GameObject* pet = Pet.Get();
  auto* driver = pet ? pet->GetComponent<PetAnimationsManager>() : nullptr;
  if (engine::Animator* machine = driver ? driver->MascotaAnimator.Get() : nullptr) {
    machine->ResetTrigger("PetGreeting");
    machine->SetTrigger("MovingBody");
  }
  state.yaSaludo = true;
}

// A slot holding two pieces is mid-swap and keeps its colliders as they are.
void InventoryPetServices::SwitchWornColliders(bool on) {
  GameObject* pet = Pet.Get();
  if (!pet) return;
  for (std::string_view path : kWearingSlots) {
    GameObject* slot = Child(*pet, path);
    // The test is for exactly one child, so an empty slot is skipped as well. For a single piece,
    // it is the box collider on that piece that is switched.
    if (slot && slot->transform().childCount() == 1) SwitchBox(FirstChild(*slot), on);
  }
  if (HasChildren(Child(*pet, "PetTop/PetRightArm")))
    SwitchHandAccessory(Child(*pet, "PetTop/PetRightArm/Acc"), on);
  if (on && HasChildren(Child(*pet, "PetTop/PetLeftArm")))
    SwitchHandAccessory(Child(*pet, "PetTop/PetLeftArm"), on);
}

// The comparison is strict: with 30 animated items the general label is given, and with 31 the
// animated one.
std::string_view InventoryPetServices::RoomFullLabel() {
  return GameManager::Current().insertion.itemAnimatedCounter > kAnimatedItemsLimit
             ? "label_max_items_animated"
             : "label_max_items";
}

// Opening and closing take the same path, so the overlay and the panel always get the same
// `estado`. The texts are read from the current language table on each call and so follow a
// language change.
void InventoryPetServices::ShowNotAllowed(bool estado, std::string_view title) {
  if (GetGifts* gifts = getGifts.Get()) gifts->SwitchImagenBloqueadora(estado);
  const Lang& lang = CurrentLanguage::Table();
  if (engine::Text* desc = descErrorProhibidoEnJardin.Get()) desc->SetText(lang.getString("label_ups"));
  if (engine::Text* shown = tituloErrorProhibidoEnJardin.Get())
    shown->SetText(lang.getString(std::string(title)));
  if (GameObject* panel = panelProhibidoEnJardin.Get()) panel->SetActive(estado);
}

// The icon references stay empty until the need displays are linked, and a null icon is ignored.
void InventoryPetServices::PlaceRisingIcon(engine::Image* icon) {
  if (icon) ShowRisingIcon(icon->gameObject());
}

}  // namespace game
