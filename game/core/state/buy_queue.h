// One bought unit waiting on the buy queue for delivery into an inventory.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct BuyQueue {
  std::int32_t id = 0;    // item number
  std::string contained;  // content text of a custom item, empty for plain items
  std::string type;       // "normal", "food", "clothes", "customDisplay", ... or a custom kind name

  bool operator==(const BuyQueue&) const = default;
};

}  // namespace game
