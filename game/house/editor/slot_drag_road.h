// The drags of the bag's and the pantry's plain slots: along the bar to the register or the gift box,
// or up out of the bar, where one unit becomes an object in the room that the room item mover (bag) or
// the food mover (pantry) carries on with the finger.
#pragma once

#include "engine/core/game_object.h"
#include "game/items/inventory/slot_handles.h"

namespace game {

class EditorSlotDrags final : public SlotDragRoad {
 public:
  void BeginDrag(SlotHandle& handle, const engine::PointerEventData& data) override;
  void Drag(SlotHandle& handle, const engine::PointerEventData& data) override;
  void EndDrag(SlotHandle& handle, const engine::PointerEventData& data) override;

  // The road every slot handle takes, installed once at start-up.
  static EditorSlotDrags& Instance();

 private:
  // One drag at a time: the slot the handle left and the panel it follows the finger over.
  engine::Ref<engine::GameObject> GOparent, GOparentoparent;
  bool salioDelInventario = false;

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
