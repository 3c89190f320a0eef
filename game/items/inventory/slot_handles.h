// The drag handles that every slot object carries as its child 0: the slot's item, amount and content
// text, and the slot's index in its panel's filtered copy, read from the slot object's position.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/pointer_event.h"
#include "game/items/catalogue/item.h"

namespace game {

class Inventario;
class SlotHandle;

enum class InventoryKind { kBag, kCloset, kPantry };

// What a slot's drag does (the room editor's handles: sell, give, or pull a unit into the room). Until
// one is installed the slots take no drags.
class SlotDragRoad {
 public:
  virtual ~SlotDragRoad() = default;
  virtual void BeginDrag(SlotHandle& handle, const engine::PointerEventData& data) = 0;
  virtual void Drag(SlotHandle& handle, const engine::PointerEventData& data) = 0;
  virtual void EndDrag(SlotHandle& handle, const engine::PointerEventData& data) = 0;
};

class SlotHandle : public engine::Behaviour {
 public:
  Item* item = nullptr;
  int amount = 0;

  static void InstallDragRoad(SlotDragRoad* road) { dragRoad_ = road; }
  // The closet's slots hand their garments to the clothes drag, so they take a road of their own.
  static void InstallClosetDragRoad(SlotDragRoad* road) { closetDragRoad_ = road; }

  // What choosing a slot in the open chest panel does (the room editor's chest installs it).
  static void InstallChestChoice(void (*choose)(SlotHandle&)) { chestChoice_ = choose; }
  // Chooses this slot in the open chest panel: the panel's drop and sell buttons then act on it.
  void SetToDrop() {
    if (chestChoice_) chestChoice_(*this);
  }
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
  virtual SlotDragRoad* Road() const { return dragRoad_; }
  static inline SlotDragRoad* closetDragRoad_ = nullptr;

 private:
  static inline SlotDragRoad* dragRoad_ = nullptr;
  static inline void (*chestChoice_)(SlotHandle&) = nullptr;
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
  SlotDragRoad* Road() const override { return closetDragRoad_; }
};
class ItemDataClosetCustom : public SlotHandle {
 public:
  std::string contained;
  InventoryKind kind() const override { return InventoryKind::kCloset; }

 protected:
  SlotDragRoad* Road() const override { return closetDragRoad_; }
};
class ItemDataFood : public SlotHandle {
 public:
  InventoryKind kind() const override { return InventoryKind::kPantry; }
};

}  // namespace game
