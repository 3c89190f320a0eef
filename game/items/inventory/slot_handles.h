// The drag handles that every slot object carries as its child 0: the slot's item, amount and content
// text, and the slot's index in its panel's filtered copy, read from the slot object's position.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/pointer_event.h"
#include "game/items/catalogue/item.h"

namespace game {

class Inventario;
class SlotHandle;

enum class InventoryKind { kBag, kCloset, kPantry };

// What a slot's drag does (the room editor's handles: sell, give, or pull a unit into the room). The
// scene offers one road for the bag's and pantry's slots and one for the closet's, whose garments go to
// the clothes drag; in a scene without them the slots take no drags.
class SlotDragRoad {
 public:
  virtual ~SlotDragRoad() = default;
  virtual void BeginDrag(SlotHandle& handle, const engine::PointerEventData& data) = 0;
  virtual void Drag(SlotHandle& handle, const engine::PointerEventData& data) = 0;
  virtual void EndDrag(SlotHandle& handle, const engine::PointerEventData& data) = 0;
};
class BagSlotDragRoad : public SlotDragRoad {
 public:
  static constexpr std::string_view kServiceName = "bag slot drags";
};
class ClosetSlotDragRoad : public SlotDragRoad {
 public:
  static constexpr std::string_view kServiceName = "closet slot drags";
};

// Choosing a slot in the open chest panel (the room editor's chest).
class ChestChoice {
 public:
  static constexpr std::string_view kServiceName = "chest choice";
  virtual ~ChestChoice() = default;
  virtual void Choose(SlotHandle& handle) = 0;
};

class SlotHandle : public engine::Behaviour {
 public:
  Item* item = nullptr;
  int amount = 0;

  // Chooses this slot in the open chest panel: the panel's drop and sell buttons then act on it.
  void SetToDrop();
  unsigned PointerEvents() const override {
    return Road() ? engine::kBeginDrag | engine::kDrag | engine::kEndDrag : 0;
  }
  void OnBeginDrag(const engine::PointerEventData& data) override {
    if (SlotDragRoad* road = Road()) road->BeginDrag(*this, data);
  }
  void OnDrag(const engine::PointerEventData& data) override {
    if (SlotDragRoad* road = Road()) road->Drag(*this, data);
  }
  void OnEndDrag(const engine::PointerEventData& data) override {
    if (SlotDragRoad* road = Road()) road->EndDrag(*this, data);
  }

  virtual InventoryKind kind() const = 0;
  // Position of the slot object among the container's slot objects plus the page's first index; -1
  // when the handle is not under a slot object in a container.
  int SlotIndex(const Inventario& inventario) const;
  // Takes one unit out of the slot: lowers the amount and its label, or removes the slot with its last
  // unit (the room editor calls this when the player drops a unit into the room or onto the pet).
  void TakeOneUnit(Inventario& inventario);

 protected:
  // The scene's bag road; the closet's handles take the closet road.
  virtual SlotDragRoad* Road() const;
  SlotDragRoad* ClosetRoad() const;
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

 protected:
  SlotDragRoad* Road() const override { return ClosetRoad(); }
};
class ItemDataClosetCustom : public SlotHandle {
 public:
  std::string contained;
  InventoryKind kind() const override { return InventoryKind::kCloset; }

 protected:
  SlotDragRoad* Road() const override { return ClosetRoad(); }
};
class ItemDataFood : public SlotHandle {
 public:
  InventoryKind kind() const override { return InventoryKind::kPantry; }
};

}  // namespace game
