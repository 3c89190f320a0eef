/*
 * Moves food through the room with the pointer, frame by frame. Update turns a press into PickUp
 * and a release into Release, then runs Carry while the drag lasts or Settle once it has ended.
 * These steps share getTarget and isMouseDragging: a target with the drag off means food that
 * still has to be put down, and clearing the target means nothing is left to do. Food can leave
 * the drag by release, into a chest, into the inventory bar, into the pet's mouth or by a refusal.
 */
#include "game/house/editor/drag_drop_food.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/editor/chest_insertion.h"
#include "game/house/editor/container_insertion.h"
#include "game/house/editor/drag_drop_script.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/inventory_return.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"
#include "game/pet/life/food.h"
#include "game/pet/life/item_kinds.h"

namespace game {
namespace {

bool InterfaceSelected() {
  // Without an event system the interface counts as not selected, so food can still be picked up.
  engine::EventSystem* events = engine::EventSystem::current();
  return events && (events->currentSelectedGameObject() || events->IsPointerOverUi());
}

void ClearFish(InsertionState& insertion) {
  insertion.fishOverFishArea = false;
  insertion.fishOverFishAreaID = kNoItem;
  insertion.fishtankToModify = nullptr;
  insertion.fishToSetFishTank = nullptr;
}

}  // namespace

engine::GameObject* DragDropFood::ReturnClickedObject() const {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  return DragDropScript::RoomItemUnder(pointer.xy(), FoodObjects);
}

void DragDropFood::Awake() {
  // Offered in Awake because Start switches this behaviour off; the service is registered even
  // before the pantry mode enables it.
  engine::OfferService<FoodMover>(*this);
}

void DragDropFood::RefuseWhileEating() {
  if (engine::GameObject* image = imagenParaPopUp.Get()) image->SetActive(true);
  ActivaPanelProhibidoComer();
  // The target is kept on purpose: with the drag off, Settle puts the refused food down on the
  // next pass through Update.
  isMouseDragging = false;
}

void DragDropFood::ActivaPanelProhibidoComer() {
  if (engine::Text* text = textoMascotaComiendo.Get())
    text->SetText(CurrentLanguage::Table().getString("label_pet_eating"));
  if (engine::GameObject* panel = panelMascotaComiendo.Get()) panel->SetActive(true);
}

void DragDropFood::DesactivaPanelMascotaComiendo() {
  if (engine::GameObject* image = imagenParaPopUp.Get()) image->SetActive(false);
  if (engine::GameObject* panel = panelMascotaComiendo.Get()) panel->SetActive(false);
}

void DragDropFood::Update() {
  const GameManager& gm = GameManager::Current();
  // Press, release and settling run in this order, so a press and release within one frame still
  // picks the food up and puts it down again.
  if (engine::Input::GetMouseButtonDown(0) && !gm.interactuandoUI) PickUp();
  if (engine::Input::GetMouseButtonUp(0) && !gm.interactuandoUI) Release();
  engine::GameObject* food = getTarget.Get();
  // Food the pet took into its mouth leaves the finger.
  const engine::Transform* parent = food ? food->transform().parent() : nullptr;
  if (parent && parent->gameObject().name() == "PetFood") isMouseDragging = false;
  if (isMouseDragging && food) Carry(*food);
  // Read again because Carry clears the target when the food goes back through the bar; the
  // earlier pointer would lead Settle to an object already handed to Destroy.
  food = getTarget.Get();
  if (!isMouseDragging && food) Settle(*food);
}

void DragDropFood::PickUp() {
  engine::GameObject* food = ReturnClickedObject();
  // Set before the interface check, so food touched through the interface is not carried but is
  // still settled in the same frame.
  getTarget = food;
  if (!food || InterfaceSelected()) return;
  isMouseDragging = true;
  const auto* info = food->GetComponent<ObjetoInfo>();
  id = info ? info->ID : 0;
  ChestOnSelect(*food);
  GameManager::Current().insertion.objectLayering = food;
  // Keeps the grip point, so the food does not jump to the pointer: food at x 2.0 gripped at 1.5
  // gives 0.5, and a pointer at 3.0 then puts it at 3.5.
  offsetValue = food->transform().position() - PointerWorldPoint(engine::Input::mousePosition().xy());
}

void DragDropFood::Release() {
  isMouseDragging = false;
  EditButtonsDuringDrag(false);
  engine::GameObject* food = getTarget.Get();
  if (food && DropIntoChest(*food, id) == ChestDrop::kInserted) {
    // With the target cleared, Settle leaves alone the food that the chest has taken. On the other
    // paths the target stays set and Settle runs later in this same Update.
    getTarget = nullptr;
    return;
  }
  if (food) RemoveChestSwitch(*food);
  OpenFishConfirmation(food);
  OpenSnowglobeConfirmation(false);
}

void DragDropFood::Carry(engine::GameObject& food) {
  EditButtonsDuringDrag(true);
  const engine::Vector2 pointer = engine::Input::mousePosition().xy();
  food.transform().SetPosition(PointerWorldPoint(pointer) + offsetValue);
  const auto* info = food.GetComponent<ObjetoInfo>();
  if (info && info->itemType == "food") {
    EnableItemKind(food, "Food", true);
    // A moving body keeps the contacts with the pet awake; a bare collider would not wake a resting pet.
    auto* body = food.GetComponent<engine::Rigidbody2D>();
    if (!body) {
      // Added on the first carried frame only; later frames find this body and skip the setup.
      body = &food.AddComponent<engine::Rigidbody2D>();
      body->SetBodyType(engine::RigidbodyType2D::kKinematic);
      body->SetFreezeRotation(true);
      if (auto* own = food.GetComponent<Food>()) body->SetSharedMaterial(own->bouncyMaterial);
    }
    // Gravity stays off while the pointer sets the position; Settle turns it back on.
    body->SetGravityScale(0);
    // Carried food has the mover's own parent: the food lies back in the room once it is let go.
    food.transform().SetParent(transform().parent(), true);
    food.transform().SetRotation(engine::Quaternion::Identity());
    if (auto* sprite = food.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(100);
  }
  if (food.transform().childCount() > 0) {
    if (engine::Transform* collider = food.transform().Find("Collider"))
      collider->gameObject().SetActive(false);
  }
  // Above the bar line the carry ends here for this frame. Below it, the food goes back to the
  // inventory and its room object is destroyed, so the pending fish and chest state is cleared as
  // well.
  if (!BelowBarLine(pointer.y, static_cast<float>(engine::Screen::height()))) return;
  InsertionState& insertion = GameManager::Current().insertion;
  insertion.objectLayering = nullptr;
  isMouseDragging = false;
  // By its kind: should anything but food be carried here, it keeps its own inventory and content text.
  if (Inventario* inventario = SceneInventory()) ReturnToInventory(*inventario, food, id);
  ClearFish(insertion);
  ClearChestHandOver();
  getTarget = nullptr;
  engine::Runtime::Current()->Destroy(food);
}

void DragDropFood::Settle(engine::GameObject& food) {
  engine::Transform& t = food.transform();
  const engine::Transform* parent = t.parent();
  // Food held under PetFood keeps its collider as it is; other food gets back the one Carry
  // switched off.
  if (t.childCount() > 0 && !(parent && parent->gameObject().name() == "PetFood")) {
    if (engine::Transform* collider = t.Find("Collider")) collider->gameObject().SetActive(true);
  }
  engine::Vector3 at = t.position();
  // Only x is bounded, by the room on show; height is left to gravity.
  at.x = FoodBoundX(RoomNumberOnShow(), at.x);
  t.SetPosition(at);
  if (auto* body = food.GetComponent<engine::Rigidbody2D>()) {
    // The body Carry adds is kinematic and would hang in the air, so it has to become dynamic
    // before gravity can pull it down.
    if (body->isKinematic()) body->SetBodyType(engine::RigidbodyType2D::kDynamic);
    body->SetGravityScale(1);
  }
  offsetValue = {};
  // Ends the settling: without this, Settle would run every frame and keep resetting the food's
  // position and body.
  getTarget = nullptr;
}

}  // namespace game
