// The lists and the operations that change them.
#include "game/items/inventory/inventario.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/run_state.h"
#include "game/items/catalogue/item_db.h"

namespace game {
namespace {

// Changes the bag, closet and pantry, whose full lists live in the run state while each component
// keeps its own filtered copies and page positions. Operations take an InventoryKind and pick the
// matching list, copy and pagination through small selectors. Additions go into the full list,
// most of them followed by Rebuild or Reload to bring the panel up to date. Quantity changes and
// deletions start from an index in the filtered copy and find the same slot in the full list by
// equality, so both lists must hold equal slots.
void DevLog(std::string_view line) {
  engine::Log::Write(engine::LogLevel::kInfo, line);
}

// Gives the first slot that compares equal, or -1 when there is none; callers must test for -1
// before using it as an index.
int IndexOf(const SlotList& list, const NuevoSlotItem& slot) {
  const auto it = std::find(list.begin(), list.end(), slot);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The shared dimming overlay behind the scene's pop-ups.
void SwitchBlocker(bool on) {
  if (engine::GameObject* overlay = engine::Runtime::Current()->Find("ImagenBloqueadoraParaPopUps")) {
    overlay->SetActive(on);
  } else if (auto* canvas = engine::Runtime::Current()->FindWithTag("Canvas")) {
    if (engine::Transform* child = canvas->transform().Find("ImagenBloqueadoraParaPopUps")) {
      child->gameObject().SetActive(on);
    }
  }
}

void SetChildLabel(engine::Transform& parent, int index, const std::string& text) {
  if (engine::Transform* child = parent.GetChild(index)) {
    if (auto* label = child->gameObject().GetComponent<engine::Text>()) label->SetText(text);
  }
}

}  // namespace

namespace {

// One object holds all three lists, so ClearPlayer empties them together while references to the
// lists themselves stay valid.
struct InventoryLists {
  SlotList items, clothes, food;
  void ClearPlayer() { items.clear(), clothes.clear(), food.clear(); }
};

InventoryLists& Lists() {
  return RunState::Current().Get<InventoryLists>();
}

}  // namespace

SlotList& Inventario::nuevaListaItems() {
  return Lists().items;
}
SlotList& Inventario::nuevaListaClothes() {
  return Lists().clothes;
}
SlotList& Inventario::nuevaListaFood() {
  return Lists().food;
}

// The pantry case breaks out to the last return, so every path yields a list. The other selectors
// by kind below follow the same pattern.
SlotList& Inventario::FullList(InventoryKind kind) {
  switch (kind) {
    case InventoryKind::kBag:
      return nuevaListaItems();
    case InventoryKind::kCloset:
      return nuevaListaClothes();
    case InventoryKind::kPantry:
      break;
  }
  return nuevaListaFood();
}

SlotList& Inventario::FilteredList(InventoryKind kind) {
  switch (kind) {
    case InventoryKind::kBag:
      return listaItemsFiltro;
    case InventoryKind::kCloset:
      return listaClothesFiltro;
    case InventoryKind::kPantry:
      break;
  }
  return listaFoodFiltro;
}

// The cast is sound because the non-const overload only picks a member and changes nothing; the
// result goes out as const again.
const SlotList& Inventario::FilteredList(InventoryKind kind) const {
  return const_cast<Inventario*>(this)->FilteredList(kind);
}

Pagination& Inventario::PaginationOf(InventoryKind kind) {
  switch (kind) {
    case InventoryKind::kBag:
      return paginationItems;
    case InventoryKind::kCloset:
      return paginationClothes;
    case InventoryKind::kPantry:
      break;
  }
  return paginationFood;
}

const Pagination& Inventario::PaginationOf(InventoryKind kind) const {
  return const_cast<Inventario*>(this)->PaginationOf(kind);
}

std::vector<std::string>& Inventario::ActiveWords(InventoryKind kind) {
  switch (kind) {
    case InventoryKind::kBag:
      return activeFilter;
    case InventoryKind::kCloset:
      return activeFilterClothes;
    case InventoryKind::kPantry:
      break;
  }
  return activeFilterFood;
}

engine::GameObject* Inventario::SlotContainer(InventoryKind kind) const {
  switch (kind) {
    case InventoryKind::kBag:
      return slotPanel.Get();
    case InventoryKind::kCloset:
      return slotClothesPanel.Get();
    case InventoryKind::kPantry:
      break;
  }
  return slotFoodPanel.Get();
}

// The component's own reference wins; otherwise the first DataValues found is used, and null comes
// back when there is none, which callers must check.
DataValues* Inventario::Values() const {
  if (DataValues* own = dataValues.Get()) return own;
  const auto found = engine::Runtime::Current()->FindObjectsOfType<DataValues>();
  return found.empty() ? nullptr : found.front();
}

// A stackable item already in the list gains one unit in its first slot with that number;
// otherwise a new slot of quantity 1 is inserted.
void Inventario::PlainAdd(InventoryKind kind, int id) {
  Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
  if (!item) return;
  SlotList& full = FullList(kind);
  SlotList& filtered = FilteredList(kind);
  const auto sameNumber = [id](const NuevoSlotItem& s) { return s.id() == id; };
  const auto first = std::find_if(full.begin(), full.end(), sameNumber);
  if (item->Stackable && first != full.end()) {
    // The filtered position is looked up before the quantity rises, while both copies still match.
    // A stack of 3 then becomes 4 in the full list, and in the filtered copy too if the filter
    // shows it.
    const int k = IndexOf(filtered, *first);
    ++first->quantity;
    if (k >= 0) filtered[k] = *first;
    Rebuild(kind);
    return;
  }
  const int at = PaginationOf(kind).LowerLimit();
  // The new slot goes in at the page's lower limit. With 20 slots and a limit of 8 it lands at
  // index 8; with 5 slots and a limit of 8 it goes to the end, since an iterator past the end
  // would be invalid.
  const auto where = at < 0 || at > static_cast<int>(full.size()) ? full.end() : full.begin() + at;
  full.insert(where, NuevoSlotItem(item, 1, ""));
  Reload(kind, true);
}

// Never stacks, because each slot carries its own contained string. With reloadInventory false,
// the filtered copy and the panel are left alone, so a caller adding several items can refresh
// once afterwards.
void Inventario::CustomAdd(InventoryKind kind, int id, const std::string& contained, bool reloadInventory) {
  Item* item = ItemDB::Catalogue().InitDatabaseItem(id);
  if (!item) return;
  SlotList& full = FullList(kind);
  const int at = PaginationOf(kind).LowerLimit();
  const auto where = at < 0 || at > static_cast<int>(full.size()) ? full.end() : full.begin() + at;
  full.insert(where, NuevoSlotItem(item, 1, contained));
  if (reloadInventory) Reload(kind, true);
}

void Inventario::AddItemCustomPony(int _id, const std::string& _contained, const std::string&, bool reload) {
  CustomAdd(InventoryKind::kBag, _id, _contained, reload);
}
void Inventario::AddItemCustomBunny(int _id, const std::string& _contained, const std::string&, bool reload) {
  CustomAdd(InventoryKind::kBag, _id, _contained, reload);
}
void Inventario::AddItemCustomFishTank(int _id, const std::string& _contained, const std::string&,
                                       bool reload) {
  CustomAdd(InventoryKind::kBag, _id, _contained, reload);
}
void Inventario::AddItemCustomLootBox(int _id, const std::string& _contained, const std::string&,
                                      bool reload) {
  CustomAdd(InventoryKind::kBag, _id, _contained, reload);
}
void Inventario::AddItemCustomDisplay(int _id, const std::string& _contained, const std::string&,
                                      bool reload) {
  CustomAdd(InventoryKind::kBag, _id, _contained, reload);
}
void Inventario::AddItemCustomSnowglobe(int _id, const std::string& _contained, const std::string&,
                                        bool reload) {
  const Item* item = ItemDB::Catalogue().InitDatabaseItem(_id);
  if (!item) return;
  // The catalogue name decides the list: a name holding "MagicHat", in exactly that case, goes to
  // the closet, others to the bag.
  const bool closet = item->Name.find("MagicHat") != std::string::npos;
  DevLog(closet ? "SE AGREGO UN SNOWGLOBE A INVENTARIO ROPA" : "SE AGREGO UN SNOWGLOBE A INVENTARIO NORMAL");
  CustomAdd(closet ? InventoryKind::kCloset : InventoryKind::kBag, _id, _contained, reload);
}
void Inventario::AddItemCustomSnowglobeClothes(int _id, const std::string& _contained, const std::string&,
                                               bool reload) {
  DevLog("SE AGREGO UN SNOWGLOBE");
  CustomAdd(InventoryKind::kCloset, _id, _contained, reload);
}
void Inventario::AddItemCustomWig(int _id, const std::string& _contained, const std::string&, bool reload) {
  CustomAdd(InventoryKind::kCloset, _id, _contained, reload);
}
void Inventario::AddItemCustomShirt(int _id, const std::string& _contained, const std::string&, bool reload) {
  CustomAdd(InventoryKind::kCloset, _id, _contained, reload);
}

// Adds at the end without stacking, and touches neither the filtered copy nor the panel.
void Inventario::Append(InventoryKind kind, int id) {
  if (Item* item = ItemDB::Catalogue().InitDatabaseItem(id)) FullList(kind).emplace_back(item, 1, "");
}

bool Inventario::Holds(const SlotList& list, const Item& item) {
  return std::any_of(list.begin(), list.end(), [&](const NuevoSlotItem& s) { return s.id() == item.ID; });
}

void Inventario::ChangeQuantity(InventoryKind kind, int indexFiltro, std::int32_t newQty) {
  SlotList& filtered = FilteredList(kind);
  if (indexFiltro < 0 || indexFiltro >= static_cast<int>(filtered.size())) return;
  SlotList& full = FullList(kind);
  // Works on a copy so that the search in the full list uses the old quantity. Index 2 of the
  // filtered copy may be index 7 of the full list; if no match exists, neither list changes. A
  // quantity of 0 is stored as is and does not remove the slot.
  NuevoSlotItem slot = filtered[indexFiltro];
  const int k = IndexOf(full, slot);
  DevLog("Index de la lista completa modificado:" + std::to_string(k));
  if (k < 0) return;
  slot.quantity = newQty;
  filtered[indexFiltro] = slot;
  full[k] = slot;
}

void Inventario::DeleteSlot(InventoryKind kind, int indexFiltro) {
  SlotList& filtered = FilteredList(kind);
  if (indexFiltro < 0 || indexFiltro >= static_cast<int>(filtered.size())) return;
  // A copy, not a reference, as the slot is still needed for the second search after the first
  // erase.
  const NuevoSlotItem slot = filtered[indexFiltro];
  SlotList& full = FullList(kind);
  if (const int k = IndexOf(full, slot); k >= 0) full.erase(full.begin() + k);
  filtered.erase(filtered.begin() + IndexOf(filtered, slot));
  Rebuild(kind);
}

void Inventario::CheckCombination(int a, int b, int c, int d, int e, int f, int g, int name) {
  const DataValues* values = Values();
  if (!values) return;
  const std::array<int, 7> parts{a, b, c, d, e, f, g};
  // The parts must match in this exact order. This branch is tested first, so the winning parts
  // with a name of 100 give srp and not rp as well.
  if (parts == std::array<int, 7>{1, 17, 17, 9, 5, 12, 16} || name == 61) {
    AddItemInventory(values->srp);
  } else if (name == 100) {
    AddItemInventory(values->rp);
  }
}

void Inventario::ChecaInventariosCantidades() {
  StartCoroutine(WarnAboutLargeInventories());
}

engine::Task Inventario::WarnAboutLargeInventories() {
  co_await engine::WaitForSeconds(5);
  // Checked after the wait, so a change made during those five seconds still counts; true means no
  // warning. Below, 100 slots in both lists stay silent and 101 in either one warns.
  if (GameManager::Current().inventoryWarning) co_return;
  // The closet and the pantry are the lists that grow without bound (clothes and food pile up).
  if (nuevaListaClothes().size() <= kWarningSlotCount && nuevaListaFood().size() <= kWarningSlotCount)
    co_return;
  engine::GameObject* canvas = engine::Runtime::Current()->FindWithTag("Canvas");
  engine::Transform* panel = canvas ? canvas->transform().Find("PanelAdvertencia") : nullptr;
  if (!panel) co_return;
  panel->gameObject().SetActive(true);
  const Lang& lang = CurrentLanguage::Table();
  SetChildLabel(*panel, 0, lang.getString("label_warning_items"));
  if (engine::Transform* toggle = panel->Find("ToggleDoNotShow")) {
    SetChildLabel(*toggle, 1, lang.getString("label_do_not_show_again"));
  }
  // Reached only once the panel has been found and shown, so a scene without it is not dimmed.
  SwitchBlocker(true);
}

void Inventario::SetWarningInventoryStatus(bool status) {
  GameManager::Current().inventoryWarning = status;
}

void Inventario::EstadoWarningStatus(bool _status) {
  engine::GameObject* panel = engine::Runtime::Current()->FindWithTag("AdvertenciaPanel");
  // Leaving before SwitchBlocker keeps the overlay in step with the panel: without a panel,
  // neither changes.
  if (!panel) return;
  panel->SetActive(_status);
  SwitchBlocker(_status);
}

}  // namespace game
