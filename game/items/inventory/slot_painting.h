// Which slot object a slot gets, and how each kind paints its pictures and labels.
#pragma once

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
