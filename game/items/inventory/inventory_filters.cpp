// Category filters, the search by name and the search bars.
#include "engine/text/text_case.h"
#include "engine/ui/rect_transform.h"
#include "game/items/inventory/inventario.h"

namespace game {

// The words are matched as substrings of an item's lower-cased name, so "chair" also finds
// "Armchair". A word listed twice changes nothing, because FilterSlots stops at a slot's first
// match.
const std::vector<std::string> Inventario::muebles = {"sofa",     "window", "door",   "shelf",   "chair",
                                                      "drawer",   "mirror", "closet", "bathtub", "painting",
                                                      "portrait", "sofa",   "bed",    "curtain"};
const std::vector<std::string> Inventario::juguetes = {"plushie", "stuffed", "animal", "teddy",
                                                       "bear",    "cat",     "dog",    "bee"};
const std::vector<std::string> Inventario::tapiz = {"wallpaper", "floor"};
const std::vector<std::string> Inventario::jardineria = {"seed",      "bonsai",     "tree", "flower",
                                                         "vegetable", "fertilizer", "plant"};
const std::vector<std::string> Inventario::containers = {"bundle", "box", "container", "outfit"};
const std::vector<std::string> Inventario::pelucas = {"hat", "head", "tiara", "wig"};
const std::vector<std::string> Inventario::mascaras = {"mask", "glasses", "patch"};
const std::vector<std::string> Inventario::tops = {"top", "dress", "shirt", "suit"};
const std::vector<std::string> Inventario::pants = {"pants", "shoes", "tennis", "tail"};
const std::vector<std::string> Inventario::accessories = {"wand",  "potion",  "stick",    "purse",
                                                          "ring",  "bow",     "bracelet", "hook",
                                                          "sword", "sceptre", "stick",    "hand"};
const std::vector<std::string> Inventario::wings = {"wing"};
const std::vector<std::string> Inventario::peces = {"fish", "bait"};

// The fallback reads text a second time after out has been changed, so text must not view out's
// own characters.
void LowerCaseInto(std::string& out, std::string_view text) {
  out.assign(text);
  for (char& c : out) {
    // Where plain char is signed, bytes from 0x80 up are negative, and without the cast this test
    // would never hold.
    if (static_cast<unsigned char>(c) >= 0x80) {
      // Letters beyond ASCII take the full rule; names are nearly always plain ASCII.
      out = engine::text::ToLowerInvariant(text);
      return;
    }
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

// A slot is kept when its name contains at least one of the words, and the order of full is
// preserved. A slot without an item counts as an empty name, which only an empty word matches. An
// empty word matches every slot, while an empty word list matches none.
SlotList FilterSlots(const SlotList& full, const std::vector<std::string>& words) {
  std::vector<std::string> lowerWords(words.size());
  for (std::size_t w = 0; w < words.size(); ++w) LowerCaseInto(lowerWords[w], words[w]);
  SlotList matching;
  matching.reserve(full.size());
  std::string name;
  for (const NuevoSlotItem& slot : full) {
    LowerCaseInto(name, slot.item ? std::string_view(slot.item->Name) : std::string_view());
    for (const std::string& word : lowerWords) {
      if (name.find(word) != std::string::npos) {
        matching.push_back(slot);
        break;
      }
    }
  }
  return matching;
}

// Tag 1 shows the whole bag and tags 2 to 6 pick lists[index - 2], so index 4 gives tapiz. Other
// numbers change nothing.
void Inventario::InicializaFiltroInventario(int index) {
  const std::vector<std::string>* lists[] = {&muebles, &juguetes, &tapiz, &jardineria, &containers};
  if (index == 1) FiltraTodoInventario(false);
  if (index >= 2 && index <= 6) FiltraInventario(*lists[index - 2], false);
}

// Here the tag for everything comes last, at 7, so the lists start at tag 1: index 3 picks
// lists[2], tops.
void Inventario::InicializaFiltroRopa(int index) {
  const std::vector<std::string>* lists[] = {&pelucas, &mascaras, &tops, &pants, &accessories, &wings};
  if (index >= 1 && index <= 6) FiltraRopa(*lists[index - 1], false);
  if (index == 7) FiltraTodoRopa(false);
}

void Inventario::InicializaFiltroFood(int index) {
  if (index == 1) FiltraTodoFood(false);
  if (index == 2) FiltraFood(peces, false);
}

// The words are stored so that Reload can run the same filter again after the full list changes.
// Setting the page to 0 also makes Rebuild set up the paging states anew.
void Inventario::Filter(InventoryKind kind, const std::vector<std::string>& words, bool keepPage) {
  ActiveWords(kind) = words;
  FilteredList(kind) = FilterSlots(FullList(kind), words);
  if (!keepPage) PaginationOf(kind).actualPage = 0;
  Rebuild(kind);
}

// Empty active words are the mark for "no filter" that Reload tests.
void Inventario::FilterAll(InventoryKind kind, bool keepPage) {
  ActiveWords(kind).clear();
  FilteredList(kind) = FullList(kind);
  if (!keepPage) PaginationOf(kind).actualPage = 0;
  Rebuild(kind);
}

void Inventario::Reload(InventoryKind kind, bool keepPage) {
  if (ActiveWords(kind).empty()) {
    FilterAll(kind, keepPage);
  } else {
    // Filter assigns to ActiveWords(kind), so it gets a copy rather than a reference to the list
    // it overwrites.
    const std::vector<std::string> words = ActiveWords(kind);
    Filter(kind, words, keepPage);
  }
}

// The search runs over the full list and replaces the category's words, so the two do not combine.
// An empty search text is stored as one empty word, which still shows every slot.
void Inventario::Search(InventoryKind kind, const std::string& word) {
  Filter(kind, {word}, false);
}

void Inventario::InitFilterList() {
  listaItemsFiltro = nuevaListaItems();
  listaClothesFiltro = nuevaListaClothes();
  listaFoodFiltro = nuevaListaFood();
}

// The flag flips even if the bar is missing or has no rect. Only x changes; the bar keeps its
// height.
void Inventario::SlideSearchBar(const engine::Ref<engine::GameObject>& bar, bool& open) {
  open = !open;
  engine::GameObject* object = bar.Get();
  auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  rect->SetAnchoredPosition({open ? kSearchBarOpenX : kSearchBarClosedX, rect->anchoredPosition().y});
}

}  // namespace game
