// The delivery of the units bought on the shop floors into the bag, the closet and the pantry, with the
// purchase count and the experience earned there, in the house scene that follows the shop.
#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Behaviour;
}  // namespace engine

namespace game {

class DataInicialization;
class DataValues;
class Inventario;

// `AddBuyQueue`: the stored queue of `tree` by kind into the inventories, the counters into the player's
// totals and the experience through `actualizaXP`. True when it delivered a unit or credited anything.
bool AddBuyQueue(const nlohmann::json& tree, Inventario& inventario, const DataValues& values,
                 std::int32_t& itemsComprados, const std::function<void(int)>& actualizaXP);

// The rooms that deliver: the player's own rooms and gardens and the pet-only scene 120.
bool DeliversBuyQueue(int room);

// `AgregaCompras`: 1 s after the scene starts, in a room that delivers, delivers the stored queue; a
// delivery that delivered anything is saved at once (with a fresh capture), so no later scene or restart
// finds the same queue in the stored save again.
void AgregaCompras(engine::Behaviour& host, DataInicialization& data);

}  // namespace game
