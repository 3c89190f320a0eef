// The drags of the bag's and the pantry's plain slots: along the bar to the register or the gift box,
// or up out of the bar, where one unit becomes an object in the room that the room item mover (bag) or
// the food mover (pantry) carries on with the finger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/items/inventory/slot_handles.h"

namespace game {

// One slot drag at a time: the slot the handle left and the panel it follows the finger over.
struct SlotDragHold {
  engine::Ref<engine::GameObject> GOparent, GOparentoparent;
  bool salioDelInventario = false;

  // Notes the handle's slot and the panel three levels up.
  void NoteSlot(SlotHandle& handle);
  // The handle over the panel, under the finger.
  void Follow(SlotHandle& handle, engine::Vector2 pointer) const;
  // The drag begins: the slot noted, the handle following, the room's counts taken.
  void TakeUp(SlotHandle& handle, engine::Vector2 pointer);
};

// Offered to its scene as the road of the bag's and the pantry's slots.
class EditorSlotDrags final : public engine::Behaviour, public BagSlotDragRoad, private SlotDragHold {
 public:
  void Awake() override;
  void BeginDrag(SlotHandle& handle, const engine::PointerEventData& data) override;
  void Drag(SlotHandle& handle, const engine::PointerEventData& data) override;
  void EndDrag(SlotHandle& handle, const engine::PointerEventData& data) override;

 private:
  void StepInBar(SlotHandle& handle, engine::Vector2 pointer);
  void LeaveBar(SlotHandle& handle, engine::Vector2 pointer);
  void Drop(SlotHandle& handle, engine::Vector2 pointer);
  void BackToSlot(SlotHandle& handle);
};

// The room's item counts a drag out of the bar is held to, taken when the drag begins.
void CountRoomItems();

// What a sale offers a unit: star-coin items at `starRate` coins per cost, the others a third of it.
int UnitSaleValue(int cost, bool starCoins, int starRate);

}  // namespace game
