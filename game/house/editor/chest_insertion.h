// What the movers do with custom chests: a selected chest shows the panel's open button and other items
// get the chest switch; an item let go over a chest goes into it; the chest's content text is rewritten.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// A touch selected `item`: the chest switch and the open button by its kind.
void ChestOnSelect(engine::GameObject& item);

enum class ChestDrop {
  kNone,      // not over a chest, or a kind a chest does not take: the item is placed in the room
  kInserted,  // the item is in the chest and destroyed
  kRefused,   // the chest is full: the item stays in the room
};
// The finger lifted `held` (item number `id`) over whatever the chest switch noted.
ChestDrop DropIntoChest(engine::GameObject& held, int id);
// After a release the held item no longer carries the switch.
void RemoveChestSwitch(engine::GameObject& item);

// Writes the chest's entries and `name` into its content text, and its name onto the chest.
void WriteChestText(engine::GameObject& chest, const std::string& name);

void ClearChestHandOver();

}  // namespace game
