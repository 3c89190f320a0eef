/*
 * Folds the category tags of the bag and closet and sorts the bag by name. Folding keeps no flag
 * of its own: the picture on the button tells which state is in force, and Fold swaps it. The sort
 * changes the full bag list in place and then has an Inventario apply its filter again.
 */
#include "game/items/inventory/inventory_tools.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/items/inventory/inventario.h"

namespace game {

void HideTags::Fold(engine::GameObject* button, const Picture& folded, const Picture& shown,
                    std::string_view tagsPath, int lastTag) {
  auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
  if (!image || !image->sprite()) return;
  bool show = false;
  if (image->sprite() == shown) {
    image->SetSprite(folded);
  } else if (image->sprite() == folded) {
    image->SetSprite(shown);
    show = true;
  } else {
    return;
  }
  engine::GameObject* canvas = engine::Runtime::Current()->FindWithTag("Canvas");
  engine::Transform* tags = canvas ? canvas->transform().Find(tagsPath) : nullptr;
  if (!tags) return;
  // Starts at 2, so the first tag stays visible when the others are folded.
  for (int n = 2; n <= lastTag; ++n) {
    if (engine::Transform* tag = tags->Find("Cat" + std::to_string(n))) tag->gameObject().SetActive(show);
  }
}

void HideTags::Hide() {
  Fold(HideI.Get(), HideIX, HideIXH, "Inventory Panel/Bordes/ImageSup", 6);
}

void HideTags::HideCloset() {
  Fold(HideC.Get(), HideCX, HideCXH, "Closet Inventory Panel/Bordes/ImageSup", 7);
}

// Each name is lower-cased once, not at every comparison. Slots without an item get an empty key
// and come first.
void SortByName(SlotList& list) {
  std::vector<std::pair<std::string, NuevoSlotItem>> keyed;
  keyed.reserve(list.size());
  for (NuevoSlotItem& slot : list) {
    std::string key;
    if (slot.item) LowerCaseInto(key, slot.item->Name);
    keyed.emplace_back(std::move(key), std::move(slot));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) list[i] = std::move(keyed[i].second);
}

void InventorySorting::AZSorting() {
  SortByName(Inventario::nuevaListaItems());
  const auto scenes = engine::Runtime::Current()->FindObjectsOfType<Inventario>();
  // The list stays sorted even if there is no Inventario to redraw it.
  if (!scenes.empty()) scenes.front()->RecargaFiltro(true);
}

}  // namespace game
