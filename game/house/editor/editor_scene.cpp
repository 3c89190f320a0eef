/*
 * Finds the objects the room editor needs in the scene on show and switches a few of them for a
 * drag. The inventory and item container lookups try the registry first and then search the
 * running world. Results are not cached, so they follow scene changes, and a failed lookup gives
 * null, or 0 for the room number, which callers must check. The one state kept between calls is
 * whether a drag hid the settings button.
 */
#include "game/house/editor/editor_scene.h"

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_services.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/house/house_services.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/script_manager.h"
#include "game/house/inventory/inventory_pet_services.h"
#include "game/items/inventory/inventario.h"

namespace game {

Inventario* SceneInventory() {
  if (ScriptManager* registry = SceneRegistry(); registry && registry->inventory)
    return registry->inventory.Get();
  engine::Runtime* world = engine::Runtime::Current();
  return world ? world->FindObjectOfType<Inventario>() : nullptr;
}

// This container decides what counts as a room item: RoomItemUnder accepts only its direct
// children. The tag search serves scenes whose registry has no itemsInRoom.
engine::Transform* RoomItemContainer() {
  if (ScriptManager* registry = SceneRegistry(); registry && registry->itemsInRoom)
    return &registry->itemsInRoom.Get()->transform();
  engine::Runtime* world = engine::Runtime::Current();
  engine::GameObject* found = world ? world->FindWithTag(kRoomItemContainerTag) : nullptr;
  return found ? &found->transform() : nullptr;
}

int RoomNumberOnShow() {
  engine::Runtime* world = engine::Runtime::Current();
  const RoomOnShow* room = world ? engine::FindService<RoomOnShow>(world->ActiveScene()) : nullptr;
  return room ? room->ActualRoom() : 0;
}

// The name can be a path below the canvas, with slashes between levels, as in the cancel button
// lookup.
engine::GameObject* CanvasChild(std::string_view name) {
  engine::Runtime* world = engine::Runtime::Current();
  engine::GameObject* canvas = world ? world->FindWithTag("Canvas") : nullptr;
  engine::Transform* child = canvas ? canvas->transform().Find(name) : nullptr;
  return child ? &child->gameObject() : nullptr;
}

void EditButtonsDuringDrag(bool dragging) {
  // The edit mode's frame holds the cancel button while a mode is open.
  engine::GameObject* cancel = CanvasChild("EditionMode/CancelInvButton");
  // With no edit mode frame holding it, the button is looked for directly under the canvas.
  if (!cancel) cancel = CanvasChild("CancelInvButton");
  if (cancel) {
    if (auto* button = cancel->GetComponent<engine::Button>()) button->SetInteractable(!dragging);
  }
  // A drag hides the settings button and its end shows it again, unless it was hidden already (an
  // open inventory mode keeps it hidden).
  static bool hiddenByDrag = false;
  engine::GameObject* settings = CanvasChild("SettingsButton");
  if (!settings) return;
  // Called on every drag frame, so only the first call acts: it hides a visible button and sets
  // the flag, and later frames find it inactive. The end of the drag shows it and clears the flag.
  // If it was hidden beforehand the flag stays false, and the end leaves it hidden. The flag is
  // static, so item and clothes drags share it.
  if (dragging && settings->activeSelf()) {
    settings->SetActive(false);
    hiddenByDrag = true;
  } else if (!dragging && hiddenByDrag) {
    settings->SetActive(true);
    hiddenByDrag = false;
  }
}

void HideCallFriendButton() {
  if (engine::GameObject* button = CanvasChild("callFriendButtonX")) button->SetActive(false);
}

namespace {

// Logs and returns null when the scene has no such panels; the refusal itself still stands, it
// just goes unseen.
InventoryPetServices* SceneNotAllowedPanels() {
  engine::Runtime* world = engine::Runtime::Current();
  InventoryPetServices* panels = world ? world->FindObjectOfType<InventoryPetServices>() : nullptr;
  if (!panels) engine::Log::Warning("no not-allowed panel in this scene; the refusal is not shown");
  return panels;
}

}  // namespace

void ShowProhibidoEnJardin() {
  if (InventoryPetServices* panels = SceneNotAllowedPanels()) panels->EstadoPanelProhibidoEnJardin(true);
}

void ShowProhibidoItem(std::string_view label) {
  if (InventoryPetServices* panels = SceneNotAllowedPanels()) panels->EstadoPanelProhibidoItem(true, label);
}

void SwitchItemColliders(engine::GameObject& item, bool on) {
  engine::Transform* collider =
      item.transform().childCount() > 0 ? item.transform().Find("Collider") : nullptr;
  // An item without a child named "Collider" has nothing to switch, and is left untouched.
  if (!collider) return;
  for (auto* box : collider->gameObject().GetComponents<engine::BoxCollider2D>()) box->SetEnabled(on);
  for (int i = 0; i < collider->childCount(); ++i) {
    engine::GameObject& resting = collider->GetChild(i)->gameObject();
    // While the holder is carried, resting items turn kinematic so gravity does not pull them off
    // it; switching on makes them dynamic again.
    if (auto* body = resting.GetComponent<engine::Rigidbody2D>())
      body->SetBodyType(on ? engine::RigidbodyType2D::kDynamic : engine::RigidbodyType2D::kKinematic);
    // A resting item keeps its boxes on its first child, so one without children has none to
    // switch.
    if (resting.transform().childCount() == 0) continue;
    for (auto* box : resting.transform().GetChild(0)->gameObject().GetComponents<engine::BoxCollider2D>())
      box->SetEnabled(on);
  }
}

}  // namespace game
