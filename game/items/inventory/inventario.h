// The bag, the closet and the pantry: three slot lists kept for the whole run, the operations that
// change them, and the panel of each shown one page at a time through a filtered copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/time/task.h"
#include "game/items/inventory/nuevo_slot_item.h"
#include "game/items/inventory/pagination.h"
#include "game/items/inventory/slot_handles.h"

namespace game {

class DataValues;

class Inventario : public engine::Behaviour {
 public:
  // The three lists of the run, shared by every scene's component; the title empties them for the next
  // player.
  static SlotList& nuevaListaItems();
  static SlotList& nuevaListaClothes();
  static SlotList& nuevaListaFood();
  static SlotList& FullList(InventoryKind kind);

  // Binds the page buttons, tags, search fields and fold buttons of the three panels it finds.
  void Start() override;

  // Adds (the bag, closet or pantry; an item number the catalogue lacks adds nothing).
  void AddItemInventory(int _id) { PlainAdd(InventoryKind::kBag, _id); }
  void AddItemCloset(int _id) { PlainAdd(InventoryKind::kCloset, _id); }
  void AddItemFood(int _id) { PlainAdd(InventoryKind::kPantry, _id); }
  void AddItemCustomPony(int _id, const std::string& _contained, const std::string& _typeOf,
                         bool reloadInventory);
  void AddItemCustomBunny(int _id, const std::string& _contained, const std::string& _typeOf,
                          bool reloadInventory);
  void AddItemCustomFishTank(int _id, const std::string& _contained, const std::string& _typeOf,
                             bool reloadInventory);
  void AddItemCustomLootBox(int _id, const std::string& _contained, const std::string& _typeOf,
                            bool reloadInventory);
  void AddItemCustomDisplay(int _id, const std::string& _contained, const std::string& _typeOf,
                            bool reloadInventory);
  void AddItemCustomSnowglobe(int _id, const std::string& _contained, const std::string& _typeOf,
                              bool reloadInventory);
  void AddItemCustomSnowglobeClothes(int _id, const std::string& _contained, const std::string& _typeOf,
                                     bool reloadInventory);
  void AddItemCustomWig(int _id, const std::string& _contained, const std::string& _typeOf,
                        bool reloadInventory);
  void AddItemCustomShirt(int _id, const std::string& _contained, const std::string& _typeOf,
                          bool reloadInventory);
  void AgregaNuevoSlotItemInventory(int _id) { Append(InventoryKind::kBag, _id); }
  void AgregaNuevoSlotClothInventory(int _id) { Append(InventoryKind::kCloset, _id); }
  void AgregaNuevoSlotFoodInventory(int _id) { Append(InventoryKind::kPantry, _id); }

  bool ChecaSiItemEstaEnInventario(const Item& _item) const { return Holds(nuevaListaItems(), _item); }
  bool ChecaSiItemEstaEnCloset(const Item& _item) const { return Holds(nuevaListaClothes(), _item); }
  bool ChecaSiItemEstaEnFood(const Item& _item) const { return Holds(nuevaListaFood(), _item); }
  bool ChecaSiItemSuperoLimite(const Item&) const { return false; }

  void NotifyQtyChange(int indexFiltro, std::int32_t newQty) {
    ChangeQuantity(InventoryKind::kBag, indexFiltro, newQty);
  }
  void NotifyQtyChangeClothes(int indexFiltro, std::int32_t newQty) {
    ChangeQuantity(InventoryKind::kCloset, indexFiltro, newQty);
  }
  void NotifyQtyChangeFood(int indexFiltro, std::int32_t newQty) {
    ChangeQuantity(InventoryKind::kPantry, indexFiltro, newQty);
  }
  void DeleteItemFromList(int indexFiltro) { DeleteSlot(InventoryKind::kBag, indexFiltro); }
  void DeleteClothesFromList(int indexFiltro) { DeleteSlot(InventoryKind::kCloset, indexFiltro); }
  void DeleteFoodFromList(int indexFiltro) { DeleteSlot(InventoryKind::kPantry, indexFiltro); }

  // The pony maker's bonus: the winning part combination or a roll of 61 gives srp, a roll of 100 rp.
  void CheckCombination(int a, int b, int c, int d, int e, int f, int g, int name);

  // The large-inventory warning, 5 s after it starts.
  void ChecaInventariosCantidades();
  void SetWarningInventoryStatus(bool status);
  void EstadoWarningStatus(bool _status);

  // Pages.
  void InitializePagination();
  void InstanciaInventario() { Rebuild(InventoryKind::kBag); }
  void InstanciaCloset() { Rebuild(InventoryKind::kCloset); }
  void InstanciaFood() { Rebuild(InventoryKind::kPantry); }
  void MueveItemsInventario(std::string_view _direccion) { MovePage(InventoryKind::kBag, _direccion); }
  void MueveItemsClothes(std::string_view _direccion) { MovePage(InventoryKind::kCloset, _direccion); }
  void MueveItemsFood(std::string_view _direccion) { MovePage(InventoryKind::kPantry, _direccion); }

  // Filters and search.
  void InicializaFiltroInventario(int index);
  void InicializaFiltroRopa(int index);
  void InicializaFiltroFood(int index);
  void FiltraInventario(const std::vector<std::string>& palabras, bool persistePagination) {
    Filter(InventoryKind::kBag, palabras, persistePagination);
  }
  void FiltraRopa(const std::vector<std::string>& palabrasRopa, bool persistePagination) {
    Filter(InventoryKind::kCloset, palabrasRopa, persistePagination);
  }
  void FiltraFood(const std::vector<std::string>& palabrasFood, bool persistePagination) {
    Filter(InventoryKind::kPantry, palabrasFood, persistePagination);
  }
  void FiltraTodoInventario(bool persistepagination) { FilterAll(InventoryKind::kBag, persistepagination); }
  void FiltraTodoRopa(bool persistepagination) { FilterAll(InventoryKind::kCloset, persistepagination); }
  void FiltraTodoFood(bool persistepagination) { FilterAll(InventoryKind::kPantry, persistepagination); }
  void RecargaFiltro(bool persistePagination) { Reload(InventoryKind::kBag, persistePagination); }
  void RecargaFiltroClothes(bool persistePagination) { Reload(InventoryKind::kCloset, persistePagination); }
  void RecargaFiltroFood(bool persistePagination) { Reload(InventoryKind::kPantry, persistePagination); }
  void BusquedaInventario(const std::string& _palabra) { Search(InventoryKind::kBag, _palabra); }
  void BusquedaClothes(const std::string& _palabra) { Search(InventoryKind::kCloset, _palabra); }
  void BusquedaFood(const std::string& _palabra) { Search(InventoryKind::kPantry, _palabra); }
  void InitFilterList();
  void SwitchLupaBarraBusquedaInventario() { SlideSearchBar(inventarioBarraBusqueda, estadoBarraInv); }
  void SwitchLupaBarraBusquedaClothes() { SlideSearchBar(closetBarraBusqueda, estadoBarraCloth); }
  void SwitchLupaBarraBusquedaFood() { SlideSearchBar(foodBarraBusqueda, estadoBarraFood); }

  // Per-panel state, for the slot handles, the sort and tests.
  SlotList& FilteredList(InventoryKind kind);
  const SlotList& FilteredList(InventoryKind kind) const;
  Pagination& PaginationOf(InventoryKind kind);
  const Pagination& PaginationOf(InventoryKind kind) const;
  std::vector<std::string>& ActiveWords(InventoryKind kind);
  engine::GameObject* SlotContainer(InventoryKind kind) const;
  // Children of the pantry's container in front of its slot objects.
  static int FixedChildren(InventoryKind kind) { return kind == InventoryKind::kPantry ? 2 : 0; }

  SlotList listaItemsFiltro, listaClothesFiltro, listaFoodFiltro;
  std::vector<std::string> activeFilter, activeFilterClothes, activeFilterFood;
  Pagination paginationItems, paginationClothes, paginationFood{0, true};

  // The category keyword lists, matched as lower-case substrings of the item's name.
  static const std::vector<std::string> muebles, juguetes, tapiz, jardineria, containers;
  static const std::vector<std::string> pelucas, mascaras, tops, pants, accessories, wings;
  static const std::vector<std::string> peces;

  engine::Color colorItemDesactivado{1, 1, 1, 0.4f};
  engine::Color colorItemActivado{1, 1, 1, 1};
  // The large-inventory warning shows above this many slots in the closet or the pantry.
  static constexpr std::size_t kWarningSlotCount = 100;

  engine::Ref<engine::GameObject> slotPanel, slotClothesPanel, slotFoodPanel;
  engine::Ref<engine::GameObject> inventarioBarraBusqueda, closetBarraBusqueda, foodBarraBusqueda;
  bool estadoBarraInv = false, estadoBarraCloth = false, estadoBarraFood = false;
  engine::Ref<DataValues> dataValues;  // when none, the scene registry's or the scene's one

  // Where the search bars sit closed and open (anchored x).
  static constexpr float kSearchBarClosedX = 454;
  static constexpr float kSearchBarOpenX = 315;

 private:
  void PlainAdd(InventoryKind kind, int id);
  void CustomAdd(InventoryKind kind, int id, const std::string& contained, bool reloadInventory);
  void Append(InventoryKind kind, int id);
  static bool Holds(const SlotList& list, const Item& item);
  void ChangeQuantity(InventoryKind kind, int indexFiltro, std::int32_t newQty);
  void DeleteSlot(InventoryKind kind, int indexFiltro);

  void Rebuild(InventoryKind kind);
  void ClearSlotObjects(InventoryKind kind);
  void MakeSlotObject(InventoryKind kind, const NuevoSlotItem& slot, int pagePosition);
  void MovePage(InventoryKind kind, std::string_view direction);

  void Filter(InventoryKind kind, const std::vector<std::string>& words, bool keepPage);
  void FilterAll(InventoryKind kind, bool keepPage);
  void Reload(InventoryKind kind, bool keepPage);
  void Search(InventoryKind kind, const std::string& word);
  void SlideSearchBar(const engine::Ref<engine::GameObject>& bar, bool& open);

  DataValues* Values() const;
  engine::Task WarnAboutLargeInventories();
};

// `text` lower-cased into `out` (reusing its storage).
void LowerCaseInto(std::string& out, std::string_view text);
// Every slot of `full` whose item name, lower-cased, holds one of `words` lower-cased (a plain
// substring; an empty word matches all), once, in list order.
SlotList FilterSlots(const SlotList& full, const std::vector<std::string>& words);

}  // namespace game
