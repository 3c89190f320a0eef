// A room item going back to the inventory: each kind through its own add, with its content text, so a
// custom shirt, wig or display keeps what the player made of it.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class Inventario;

// The inventory road of a room item's kind ("" for a plain item without ContainableCustomItem).
enum class ReturnRoad {
  kBag,
  kPony,
  kBunny,
  kFishTank,
  kDisplay,
  kLootBox,
  kSnowglobe,
  kShelf,
  kWig,
  kShirt,
  kNone
};
ReturnRoad ReturnRoadOf(bool custom, std::string_view kind);

// Adds one unit of `item` back to the inventory its kind belongs to, with its content text (a shelf
// first lets the items on it fall into the room). False when its kind has no road: nothing is added and
// the caller keeps the item in the room.
bool ReturnToInventory(Inventario& inventario, engine::GameObject& item, int id);

// The items resting on a shelf fall back into the room container, first child first, up to the first
// one that is not a room item.
void ReleaseShelfItems(engine::GameObject& shelf);

}  // namespace game
