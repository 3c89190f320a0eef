// The drags of the closet's slots (plain garments and custom shirts, wigs and snow-globe hats): along the
// bar to the closet's register or gift box, or up out of the bar, where one unit becomes a garment in the
// room that the clothes drag carries on with the finger.
#pragma once

#include "engine/core/game_object.h"
#include "game/house/editor/slot_drag_road.h"
#include "game/items/inventory/slot_handles.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class GetGifts;
class Gifting;
class Selling;

// Offered to its scene as the road of the closet's slots.
class ClosetSlotDrags final : public engine::Behaviour, public ClosetSlotDragRoad, private SlotDragHold {
 public:
  void Awake() override;
  void BeginDrag(SlotHandle& handle, const engine::PointerEventData& data) override;
  void Drag(SlotHandle& handle, const engine::PointerEventData& data) override;
  void EndDrag(SlotHandle& handle, const engine::PointerEventData& data) override;

  // The gift flow filled for the handle's garment (a custom one carries its content text).
  void EnviaDatosPanelRegalar(SlotHandle& handle);

 private:
  void TakeUpDrag(SlotHandle& handle, const engine::PointerEventData& data);
  void StepInBar(SlotHandle& handle, engine::Vector2 pointer);
  void LeaveBar(SlotHandle& handle, engine::Vector2 pointer);
  void Sell(SlotHandle& handle);
  void Give(SlotHandle& handle);
  void BackToSlot(SlotHandle& handle);
  void ReturnToSlot(SlotHandle& handle);
};

// The sell panel's picture of a garment, composed by its catalogue type from its template's measures.
void ActivaAlasPanelVender(Selling& selling, const Item& item);
void ActivaPantsPanelVender(Selling& selling, const Item& item);
void ActivaTopPanelVender(Selling& selling, const Item& item);
void ActivaZapatosPanelVender(Selling& selling, const Item& item);
void ActivaItemRegularPanelVender(Selling& selling, const Item& item);
void ComposeSalePicture(Selling& selling, const Item& item);

// The garment images of the sell panel, over its item picture, and the item-needed panel of the gifts.
void BuildGarmentSalePictures(engine::GameObject& sellPanel, Selling& selling);
void BuildItemNeededPanel(engine::Transform& canvas, Gifting& gifting, GetGifts& gifts);

}  // namespace game
