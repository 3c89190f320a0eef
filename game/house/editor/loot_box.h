// The custom chest in a room: its entries (LootBox) and the switch a dragged item carries, which notes
// the chest or snow globe it is over for the movers to act on when the finger lifts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/house/editor/chest_content.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class LootBox : public engine::Behaviour {
 public:
  std::vector<int> ids;
  std::vector<std::string> contained;
  std::vector<int> quantity;
  std::string boxName;

  // A chest made with a content text (a restored room, a drag out of the bag) reads its entries once.
  void Start() override;
  // Reads the entries and the name of `text` in place of the lists, once per chest: the painter's
  // reading and the chest's own start then agree whichever comes first.
  void ReadContent(std::string_view text);
  bool entriesRead() const { return entriesRead_; }
  int EntryCount() const { return static_cast<int>(ids.size()); }
  void RemoveEntry(int k);

 private:
  bool entriesRead_ = false;
};

// The name on the chest: the two labels at child 2, child 0, children 0 and 1.
void ShowChestName(engine::GameObject& chest, const std::string& name);

class CustomLootBoxSwitch : public engine::Behaviour {
 public:
  std::string tagAreaLootBox = "LootBoxArea";
  std::string tagAreaSnowglobe = "snowglobeArea";

  // Room items rest without physics bodies, so two resting colliders never report a contact: the switch
  // looks for what its item overlaps itself, once a physics step, and hands it over as contacts would.
  void FixedUpdate() override;

  void OnAreaStay(engine::Collider2D& other);
  void OnAreaExit();

 private:
  std::vector<engine::Ref<engine::Collider2D>> touching_;
};

// One of the movers carries an item (the room item mover or the food mover).
bool AnyMoverDragging();

}  // namespace game
