/*
 * Ties a drag handle to its slot's list index through its place in the scene tree, and passes a
 * unit's removal on to the Inventario list of the handle's kind. Drags and chest choices go to
 * services looked up at each call, so a scene without them simply gets no action.
 */
#include "game/items/inventory/slot_handles.h"

#include "engine/core/scene_services.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/items/inventory/inventario.h"

namespace game {

void SlotHandle::SetToDrop() {
  if (ChestChoice* chest = engine::FindService<ChestChoice>(*this)) chest->Choose(*this);
}

SlotDragRoad* SlotHandle::Road() const {
  return engine::FindService<BagSlotDragRoad>(*this);
}

SlotDragRoad* SlotHandle::ClosetRoad() const {
  return engine::FindService<ClosetSlotDragRoad>(*this);
}

int SlotHandle::SlotIndex(const Inventario& inventario) const {
  const engine::Transform* slotObject = gameObject().transform().parent();
  const engine::GameObject* container = inventario.SlotContainer(kind());
  if (!slotObject || !container || slotObject->parent() != &container->transform()) return -1;
  // The container's fixed children come before the slots: sibling 4 after 1 fixed child is
  // position 3, which on page 2 of the bag (lower limit 7) is index 10.
  const int position = slotObject->GetSiblingIndex() - Inventario::FixedChildren(kind());
  return position < 0 ? -1 : position + inventario.PaginationOf(kind()).LowerLimit();
}

void SlotHandle::TakeOneUnit(Inventario& inventario) {
  const int index = SlotIndex(inventario);
  if (index < 0) return;
  if (amount > 1) {
    // Lowered before the notify calls, so the list and the label both get the new amount.
    --amount;
    switch (kind()) {
      case InventoryKind::kBag:
        inventario.NotifyQtyChange(index, amount);
        break;
      case InventoryKind::kCloset:
        inventario.NotifyQtyChangeClothes(index, amount);
        break;
      case InventoryKind::kPantry:
        inventario.NotifyQtyChangeFood(index, amount);
        break;
    }
    if (engine::Transform* label = gameObject().transform().Find("Stack Amount")) {
      if (auto* text = label->gameObject().GetComponent<engine::Text>())
        text->SetText(std::to_string(amount));
    }
    return;
  }
  // The delete rebuilds the page, which removes this handle's slot object with the others.
  switch (kind()) {
    case InventoryKind::kBag:
      inventario.DeleteItemFromList(index);
      break;
    case InventoryKind::kCloset:
      inventario.DeleteClothesFromList(index);
      break;
    case InventoryKind::kPantry:
      inventario.DeleteFoodFromList(index);
      break;
  }
}

}  // namespace game
