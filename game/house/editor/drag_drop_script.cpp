/*
 * Runs one pick-up at a time as a small state machine driven by Update: Select takes the item on a
 * press, DragStep moves it each frame, Release ends the drag, and Place settles whatever is still
 * held. The state between them is getTarget with isMouseDragging: a target without a drag is an
 * item waiting to be placed. A step that disposes of the item itself, such as a chest insertion or
 * a return to the inventory, therefore clears getTarget so that Place does not run. The insertion
 * state in GameManager carries the selected item to the other editor tools.
 */
#include "game/house/editor/drag_drop_script.h"

#include <string>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/object_tags.h"
#include "game/core/state/script_manager.h"
#include "game/house/editor/bar_zones.h"
#include "game/house/editor/chest_insertion.h"
#include "game/house/editor/containable_custom_item.h"
#include "game/house/editor/container_insertion.h"
#include "game/house/editor/custom_layer.h"
#include "game/house/editor/editor_scene.h"
#include "game/house/editor/inventory_return.h"
#include "game/house/editor/panel_properties_object.h"
#include "game/house/editor/radial_slider.h"
#include "game/items/catalogue/objeto_info.h"
#include "game/items/inventory/inventario.h"

namespace game {
namespace {

// Room numbers where Place refuses wall items. The 0 that RoomNumberOnShow gives without a room on
// show is not among them, so such a scene counts as indoors.
bool IsGarden(int room) {
  return room == 10 || room == 11 || room == 22 || room == 23;
}

// A press on a selected control, or on the inventory bar's panels, is the interface's, not the room's.
bool InterfaceSelected() {
  engine::EventSystem* events = engine::EventSystem::current();
  return events && (events->currentSelectedGameObject() || events->IsPointerOverUi());
}

// An item without ObjetoInfo yields 0, and that 0 is then what the chest and inventory calls
// receive as its number.
int ItemNumber(const engine::GameObject& item) {
  const auto* info = item.GetComponent<ObjetoInfo>();
  return info ? info->ID : 0;
}

// Depth first, with a node listed before its own children: for children A (holding A1) and B the
// list is A, A1, B. The starting node itself is not added.
void Collect(std::vector<engine::Ref<engine::GameObject>>& found, engine::Transform& node) {
  for (int i = 0; i < node.childCount(); ++i) {
    found.emplace_back(node.GetChild(i)->gameObject());
    Collect(found, *node.GetChild(i));
  }
}

}  // namespace

void MarkAsRoomItem(engine::GameObject& item) {
  item.SetTag(std::string(kRoomItemTag));
}

// Climbs from each hit collider to the ancestor that sits directly under the room container, so a
// touch on a nested part picks the whole item. Colliders outside the container run out of parents
// and are passed over.
engine::GameObject* DragDropScript::RoomItemUnder(engine::Vector2 screen, unsigned mask) {
  engine::Transform* container = RoomItemContainer();
  // An empty mask can match no layer, so the physics query is skipped. Interactuables starts at 0,
  // which makes the second lookup in Select find nothing until that field is set.
  if (!container || mask == 0) return nullptr;
  const engine::Vector3 world = PointerWorldPoint(screen);
  // The item's own layer decides, not its collider's: food's contact area is a child on no layer of its
  // own, and a fish in a tank takes the tank along.
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({world.x, world.y})) {
    for (engine::Transform* t = &hit->gameObject().transform(); t; t = t->parent()) {
      if (t->parent() != container) continue;
      // Once the container's direct child is reached, this hit is decided: a layer outside the
      // mask ends the climb, and the next overlapping collider gets its turn.
      if (mask & layers::Mask(t->gameObject().layer())) return &t->gameObject();
      break;
    }
  }
  return nullptr;
}

engine::GameObject* DragDropScript::ReturnClickedObject() const {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  return RoomItemUnder({pointer.x, pointer.y}, RoomObjects);
}

engine::GameObject* DragDropScript::ReturnClickedObjectInteractuable() const {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  return RoomItemUnder({pointer.x, pointer.y}, Interactuables);
}

// The order matters. Release runs before the drag step, so the item no longer follows the pointer
// on the frame it is let go, and the placing check comes last, so it catches a drag ended by
// Release or by SendBack within the same frame.
void DragDropScript::Update() {
  const GameManager& gm = GameManager::Current();
  if (engine::Input::GetMouseButtonDown(0) && !gm.interactuandoUI && !RotationPanelShown()) Select();
  const bool released = engine::Input::GetMouseButtonUp(0) && !gm.interactuandoUI;
  if (released) Release();
  if (isMouseDragging) DragStep();
  if (!isMouseDragging) {
    if (engine::GameObject* item = getTarget.Get()) Place(*item);
  }
}

void DragDropScript::Select() {
  engine::GameObject* item = ReturnClickedObject();
  if (!item) item = ReturnClickedObjectInteractuable();
  getTarget = item;
  // When the interface owns the press no drag starts, yet getTarget is already set, so Update
  // passes the item to Place in this same frame.
  if (!item || InterfaceSelected()) return;
  if (engine::Transform* container = RoomItemContainer()) item->transform().SetParent(container, true);
  MarkAsRoomItem(*item);
  isMouseDragging = true;
  // Kept for the whole drag, because Release and SendBack use this number rather than reading it
  // from the item again.
  id = ItemNumber(*item);
  ChestOnSelect(*item);
  GameManager::Current().insertion.objectLayering = item;
  ShowItemTools(*item);
  // Keeps the grabbed point under the finger. With the item at (3, 2) and the press at (2.5, 1)
  // the offset is (0.5, 1); when the pointer reaches (4, 1), DragStep puts the item at (4.5, 2).
  offsetValue = item->transform().position() - PointerWorldPoint(engine::Input::mousePosition().xy());
  if (RadialSlider* dial = SceneRotationDial()) dial->ActualizaSlider();
}

void DragDropScript::ShowItemTools(engine::GameObject& item) {
  ScriptManager* registry = SceneRegistry();
  CustomLayer* tools = registry ? registry->customLayer.Get() : nullptr;
  if (!tools) return;
  const auto* info = item.GetComponent<ObjetoInfo>();
  const engine::Vector3 p = item.transform().position();
  // This step can hide the scale button but does not show it; an item that can be scaled leaves
  // the button as it was.
  if (engine::GameObject* scale = tools->scaleButton.Get(); scale && !(info && info->canBeScaled))
    scale->SetActive(false);
  if (engine::GameObject* layer = tools->panelLayer.Get()) {
    const bool layered = info && info->canBeLayered;
    layer->SetActive(layered);
    if (layered) {
      if (engine::Text* text = tools->currentItemLayerText.Get())
        text->SetText(std::to_string(RoomItemDrawingOrder(item)));
      // The offset is in world units and is added before the projection, so the panel keeps its
      // distance from the item in the room, not in pixels: an item at (1, 0) gets its panel at the
      // screen point of (3, 2).
      const engine::Vector2 at = ScreenPointOf({p.x + 2, p.y + 2, p.z});
      layer->transform().SetPosition({at.x, at.y, 0});
    }
  }
  // Only positioned, not switched on; whether it is showing is left unchanged.
  if (engine::GameObject* deformation = tools->panelDeformation.Get()) {
    const engine::Vector2 at = ScreenPointOf({p.x - 3, p.y + 5, p.z});
    deformation->transform().SetPosition({at.x, at.y, 0});
  }
}

void DragDropScript::Release() {
  isMouseDragging = false;
  EditButtonsDuringDrag(false);
  engine::GameObject* held = getTarget.Get();
  // The chest is asked first, since an inserted item is no longer the mover's. Clearing getTarget
  // keeps Update from placing it back in the room, and the return skips the wig and globe
  // confirmations.
  if (held && DropIntoChest(*held, id) == ChestDrop::kInserted) {
    getTarget = nullptr;
    return;
  }
  if (held) RemoveChestSwitch(*held);
  OpenWigDyeConfirmation();
  OpenSnowglobeConfirmation(true);
  // A tap on the panel's own buttons refreshes it itself; refreshing here in the same frame would still
  // see a body that is being removed and show the physics as on again.
  if (InterfaceSelected()) return;
  if (PanelPropertiesObject* panel = ScenePropertiesPanel()) {
    panel->UpdateCustomTool();
    panel->CheckRotationAvailability();
  }
}

void DragDropScript::DragStep() {
  engine::GameObject* item = getTarget.Get();
  // The reference reads as null once the item is gone, and then the drag simply ends.
  if (!item) {
    isMouseDragging = false;
    return;
  }
  EditButtonsDuringDrag(true);
  const engine::Vector2 pointer = engine::Input::mousePosition().xy();
  item->transform().SetPosition(PointerWorldPoint(pointer) + offsetValue);
  // Without this the body would go on falling between the position updates. Place sets the gravity
  // back to 1.
  if (auto* body = item->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
  SwitchItemColliders(*item, false);
  // Compares the pointer's height with the bar line, not the item's, so the grab offset has no
  // influence. SendBack may destroy the item, so nothing after this line touches it.
  if (BelowBarLine(pointer.y, static_cast<float>(engine::Screen::height()))) SendBack(*item);
  if (PanelPropertiesObject* panel = ScenePropertiesPanel()) panel->UpdateCustomTool();
}

void DragDropScript::SendBack(engine::GameObject& item) {
  InsertionState& insertion = GameManager::Current().insertion;
  insertion.objectLayering = nullptr;
  HideCallFriendButton();
  // Ended before the inventory is asked. If it refuses, getTarget is still set, and Update settles
  // the item in the room in the same frame.
  isMouseDragging = false;
  Inventario* inventario = SceneInventory();
  if (!inventario || !ReturnToInventory(*inventario, item, id)) {
    // A kind the inventory has no road for stays in the room rather than being lost.
    engine::Log::Warning("room editor: an item of a kind the inventory cannot take stays in the room");
    return;
  }
  ClearChestHandOver();
  getTarget = nullptr;
  engine::Runtime::Current()->Destroy(item);
  if (PanelPropertiesObject* panel = ScenePropertiesPanel()) panel->DesactivaPanel();
}

// Settles an item no longer dragged: garden check first, then height, then the sideways limit, and
// finally physics back on.
void DragDropScript::Place(engine::GameObject& item) {
  const auto* info = item.GetComponent<ObjetoInfo>();
  const int room = RoomNumberOnShow();
  engine::Transform& t = item.transform();
  // A wall item in a garden goes back to the inventory after the notice. If there is no inventory
  // or it refuses, the code goes on and places the item as in other rooms.
  if (info && info->objetoDePared && IsGarden(room)) {
    ShowProhibidoEnJardin();
    Inventario* inventario = SceneInventory();
    if (inventario && ReturnToInventory(*inventario, item, info->ID)) {
      engine::Runtime::Current()->Destroy(item);
      offsetValue = {};
      getTarget = nullptr;
      return;
    }
  }
  engine::Vector3 at = t.position();
  if (info && info->objetoDePared) at.y = WallItemY(at.y);
  if (info && info->itemType == "fish") {
    if (auto* body = item.GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
    t.SetRotation(engine::Quaternion::Identity());
    if (auto* sprite = item.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(100);
  }
  // The cap applies to every kind and comes after the wall adjustment: a height of 7 becomes 5,
  // while 3 stays.
  if (at.y > 5) at.y = 5;
  t.SetPosition(at);
  // The sideways limit works in the container's local space, so the world position has to be
  // written first; reading the local one earlier would miss the adjusted height.
  engine::Vector3 local = t.localPosition();
  local.x = RoomItemBoundX(room, local.x);
  t.SetLocalPosition(local);
  SwitchItemColliders(item, true);
  if (auto* body = item.GetComponent<engine::Rigidbody2D>()) {
    body->SetGravityScale(1);
    body->SetConstraints(engine::kFreezeRotation);
  }
  offsetValue = {};
  // Marks the item as settled. Left set, it would make Update place the item again on each frame.
  getTarget = nullptr;
}

// Works on the item noted in the insertion state as about to be destroyed, so that note must be
// set before the call. Without one, or for anything but a shelf, nothing happens.
void DragDropScript::ChecaSiTieneItemsShelf() {
  engine::GameObject* item = GameManager::Current().insertion.itemToDestroy.Get();
  if (!item) return;
  const auto* custom = item->GetComponent<ContainableCustomItem>();
  if (custom && custom->typeOf == "shelf") ReleaseShelfItems(*item);
}

std::vector<engine::Ref<engine::GameObject>> DragDropScript::BuscaHijosDeHijos(engine::GameObject& root) {
  std::vector<engine::Ref<engine::GameObject>> found;
  Collect(found, root.transform());
  return found;
}

}  // namespace game
