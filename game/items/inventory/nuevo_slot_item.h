// One inventory slot: a value copied into and out of the lists, compared field by field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/catalogue/item.h"

namespace game {

struct NuevoSlotItem {
  Item* item = nullptr;  // the catalogue hands out one Item per number, so pointers compare items
  std::int32_t quantity = 1;
  std::string contained;  // empty for a plain item

  NuevoSlotItem() = default;
  NuevoSlotItem(Item* _item, std::int32_t _quantity, std::string _contained)
      : item(_item), quantity(_quantity), contained(std::move(_contained)) {}

  bool operator==(const NuevoSlotItem&) const = default;
  int id() const { return item ? item->ID : 0; }
};

using SlotList = std::vector<NuevoSlotItem>;

}  // namespace game
