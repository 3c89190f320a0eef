// The fold buttons of the bag's and the closet's category tags, and the bag's A-Z sort.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "game/items/inventory/nuevo_slot_item.h"

namespace game {

class Inventario;

class HideTags : public engine::Behaviour {
 public:
  using Picture = std::shared_ptr<engine::Sprite>;

  void Hide();
  void HideCloset();

  engine::Ref<engine::GameObject> HideButton;
  engine::Ref<engine::GameObject> HideI;
  Picture HideIX, HideIXH;  // tags folded, tags shown
  engine::Ref<engine::GameObject> HideC;
  Picture HideCX, HideCXH;

 private:
  static void Fold(engine::GameObject* button, const Picture& folded, const Picture& shown,
                   std::string_view tagsPath, int lastTag);
};

class InventorySorting : public engine::Behaviour {
 public:
  // Orders the bag by item name (letter case aside, equal names keep their order), then shows the
  // filter in force again on the page on show.
  void AZSorting();
};

// The bag's order after an A-Z sort.
void SortByName(SlotList& list);

}  // namespace game
