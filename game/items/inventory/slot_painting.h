// Which slot object a slot gets, and how each kind paints its pictures and labels.
#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "game/items/inventory/nuevo_slot_item.h"
#include "game/items/inventory/slot_handles.h"

namespace game {

class DataValues;

enum class SlotKind {
  kPlainBag,
  kPony,
  kBunny,
  kFishTank,
  kDisplay,
  kChest,
  kSnowGlobe,
  kPlainCloset,
  kShirt,
  kWig,
  kSnowGlobeHat,
  kPantry,
};

// The plush makers' slot painters, offered by the scene's pony and bunny makers: they paint the interface
// images under child 2 of `objeto` from a plush text, one child index a part.
class PonySlotPainter {
 public:
  static constexpr std::string_view kServiceName = "pony slot painter";
  virtual ~PonySlotPainter() = default;
  // Body, head, ears, left hair, top hair, right hair, eyes, tail, accessory.
  virtual void SetPonyPartsSlot(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                                int childIndexCabeza, int childIndexOrejas, int childIndexLeftHair,
                                int childIndexUpHair, int childIndexRightHair, int childIndexEyes,
                                int childIndexTail, int childIndexAccessory) = 0;
};
class BunnySlotPainter {
 public:
  static constexpr std::string_view kServiceName = "bunny slot painter";
  virtual ~BunnySlotPainter() = default;
  // Body, eyes, head accessory, middle-body accessory, hand accessory, mouth.
  virtual void SetBunnyPartsSlot(engine::GameObject& objeto, std::string_view contained, int childIndexCuerpo,
                                 int childIndexOjos, int childIndexAccCabeza, int childIndexAccMedio,
                                 int childIndexAccMano, int childIndexBoca) = 0;
};

// The kind from the content text's "type:"; a kind the panel does not know shows as its plain slot, so
// that every slot on a page has exactly one slot object.
SlotKind SlotKindOf(InventoryKind inventory, const NuevoSlotItem& slot, const DataValues& values);
// The template of that kind; the panel's plain template when the scene lacks it.
engine::GameObject* SlotTemplate(SlotKind kind, const DataValues& values);
SlotKind PlainKindOf(InventoryKind inventory);
// Sets the handle's fields, the quantity label, the kind's pictures, the coin mark and the frame.
void PaintSlot(engine::GameObject& slotObject, SlotKind kind, const NuevoSlotItem& slot,
               const DataValues& values);

}  // namespace game
