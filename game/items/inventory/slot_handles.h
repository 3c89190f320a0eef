// The drag handles that every slot object carries as its child 0: the slot's item, amount and content
// text, and the slot's index in its panel's filtered copy, read from the slot object's position.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/items/catalogue/item.h"

namespace game {

class Inventario;

enum class InventoryKind { kBag, kCloset, kPantry };

class SlotHandle : public engine::Behaviour {
 public:
  Item* item = nullptr;
  int amount = 0;

  virtual InventoryKind kind() const = 0;
  // Position of the slot object among the container's slot objects plus the page's first index; -1
  // when the handle is not under a slot object in a container.
  int SlotIndex(const Inventario& inventario) const;
  // Takes one unit out of the slot: lowers the amount and its label, or removes the slot with its last
  // unit (the room editor calls this when the player drops a unit into the room or onto the pet).
  void TakeOneUnit(Inventario& inventario);
};

class ItemData : public SlotHandle {
 public:
  InventoryKind kind() const override { return InventoryKind::kBag; }
};
class ItemDataCustom : public SlotHandle {
 public:
  std::string contained;
  InventoryKind kind() const override { return InventoryKind::kBag; }
};
class ItemDataCloset : public SlotHandle {
 public:
  InventoryKind kind() const override { return InventoryKind::kCloset; }
};
class ItemDataClosetCustom : public SlotHandle {
 public:
  std::string contained;
  InventoryKind kind() const override { return InventoryKind::kCloset; }
};
class ItemDataFood : public SlotHandle {
 public:
  InventoryKind kind() const override { return InventoryKind::kPantry; }
};

}  // namespace game
