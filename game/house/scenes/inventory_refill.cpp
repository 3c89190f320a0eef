/*
 * Refills the bag, the closet and the pantry from parallel arrays in the save tree, where one
 * index links an id, its quantity and its content text. StartInventoryRefill schedules one delayed
 * step for each list whose loaded flag is clear, and each step calls its Carga function. These
 * hand Refill an add function that picks the inventory call by kind; Refill then finds the new
 * entry and writes the saved quantity and text over it. The Carga functions raise the flag at the
 * end but do not check it, so a direct caller has to.
 */
#include "game/house/scenes/inventory_refill.h"

#include <algorithm>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/items/inventory/inventario.h"

namespace game {
namespace {

using nlohmann::json;

// Null when the tree is no object, the key is missing or its value is no array. Callers treat
// these cases alike.
const json* ListAt(const json& tree, const char* key) {
  if (!tree.is_object()) return nullptr;
  auto it = tree.find(key);
  return it != tree.end() && it->is_array() ? &*it : nullptr;
}

// A missing, non-integer or too large quantity counts as 1, so the item itself is not lost:
// 3000000000 gives 1. Zero and negative values within 32 bits pass unchanged.
std::int32_t QuantityAt(const json* list, std::size_t i) {
  if (!list || i >= list->size() || !(*list)[i].is_number_integer()) return 1;
  const auto value = (*list)[i].get<std::int64_t>();
  return value < INT32_MIN || value > INT32_MAX ? 1 : static_cast<std::int32_t>(value);
}

std::string TextAt(const json* list, std::size_t i) {
  if (!list || i >= list->size() || !(*list)[i].is_string()) return {};
  return (*list)[i].get<std::string>();
}

// The entry an add put into the list, wherever the add put it; none when it added nothing.
NuevoSlotItem* Added(const SlotList& before, SlotList& after) {
  // The add functions return nothing, so the new entry is found by comparing the list with its
  // copy from before. If [a, b] became [a, x, b], the first difference is at index 1, which is x;
  // after an append it is the last entry. An add that left the length unchanged gives null, and no
  // saved quantity is written.
  if (after.size() != before.size() + 1) return nullptr;
  auto at = std::mismatch(before.begin(), before.end(), after.begin()).second;
  return &*at;
}

using AddStep = std::function<void(std::int32_t id, const std::string& contained)>;

// One saved list: each id added by `add`, then given its saved quantity and content text.
void Refill(SlotList& list, const json& tree, const char* ids, const char* quantities, const char* contents,
            const AddStep& add) {
  const json* idList = ListAt(tree, ids);
  // Only the ids are required. Without quantities each entry gets 1, and without contents an empty
  // text.
  if (!idList) return;
  const json* quantityList = ListAt(tree, quantities);
  const json* contentList = contents ? ListAt(tree, contents) : nullptr;
  for (std::size_t i = 0; i < idList->size(); ++i) {
    const json& id = (*idList)[i];
    // The type test must come first, as reading a non-number would throw. Skipping moves the
    // shared index on as well: with ids [10, 0, 12] and quantities [2, 5, 3], the 0 is dropped and
    // 12 still gets 3.
    if (!id.is_number_integer() || id.get<std::int64_t>() <= 0 || id.get<std::int64_t>() > INT32_MAX)
      continue;
    const std::string contained = TextAt(contentList, i);
    // Copied anew for each id, since Added needs the state just before this one add. The list
    // passed in must be the one the add function changes.
    const SlotList before = list;
    add(id.get<std::int32_t>(), contained);
    if (NuevoSlotItem* entry = Added(before, list)) {
      entry->quantity = QuantityAt(quantityList, i);
      entry->contained = contained;
    }
  }
}

std::string KindOf(const std::string& contained) {
  return GetDataValue(contained, "type:").value_or("");
}

// Falls back to default values when there is no runtime or no DataValues object in the scene, so
// the kind names can still be compared.
const DataValues& SceneValues() {
  static const DataValues defaults;
  engine::Runtime* runtime = engine::Runtime::Current();
  const DataValues* found = runtime ? runtime->FindObjectOfType<DataValues>() : nullptr;
  return found ? *found : defaults;
}

}  // namespace

void CargaInv(Inventario& inv, const json& tree, const DataValues& values) {
  Refill(Inventario::nuevaListaItems(), tree, "misItems", "miCantidadItems", "containedInventory",
         [&](std::int32_t id, const std::string& contained) {
           const std::string kind = contained.empty() ? "" : KindOf(contained);
           // Entries without a readable type leave here, so an empty kind never reaches the
           // comparisons below, where it would match a type name that is itself empty.
           if (contained.empty() || kind.empty()) return inv.AgregaNuevoSlotItemInventory(id);
           if (kind == values.typeOfPony) return inv.AddItemCustomPony(id, contained, kind, false);
           if (kind == values.typeOfFishTank) return inv.AddItemCustomFishTank(id, contained, kind, false);
           if (kind == values.typeOfBunny) return inv.AddItemCustomBunny(id, contained, kind, false);
           if (kind == "customSnowglobe") return inv.AddItemCustomSnowglobe(id, contained, kind, false);
           if (kind == "customDisplay") return inv.AddItemCustomDisplay(id, contained, kind, false);
           if (kind == "customLootBox") return inv.AddItemCustomLootBox(id, contained, kind, false);
           // An unknown kind is added as a plain item; Refill still puts its saved content text
           // back.
           inv.AgregaNuevoSlotItemInventory(id);
         });
  // Raised even when the save has no such list, so an empty bag also counts as loaded.
  GameManager::Current().inventarioCargado = true;
}

void CargaClosetC(Inventario& inv, const json& tree, const DataValues& values) {
  Refill(Inventario::nuevaListaClothes(), tree, "miRopa", "miCantidadRopa", "containedClothes",
         [&](std::int32_t id, const std::string& contained) {
           const std::string kind = contained.empty() ? "" : KindOf(contained);
           // The test for an empty kind keeps plain clothes from matching a type name that is
           // empty.
           if (!kind.empty() && kind == values.typeOfCustomWig)
             return inv.AddItemCustomWig(id, contained, kind, false);
           if (!kind.empty() && kind == values.typeOfCustomShirt)
             return inv.AddItemCustomShirt(id, contained, kind, false);
           inv.AgregaNuevoSlotClothInventory(id);
         });
  GameManager::Current().ropaCargado = true;
}

void CargaComidaC(Inventario& inv, const json& tree) {
  // Food has no content list, so each entry's content text is set to empty.
  Refill(Inventario::nuevaListaFood(), tree, "miComida", "miCantidadComida", nullptr,
         [&](std::int32_t id, const std::string&) { inv.AgregaNuevoSlotFoodInventory(id); });
  GameManager::Current().foodCargado = true;
}

void StartInventoryRefill(engine::Behaviour& host, Inventario& inventario, std::shared_ptr<const json> tree) {
  // Without a tree the flags stay clear, and a later call can still do the refill.
  if (!tree) return;
  engine::Ref<Inventario> inv = &inventario;
  GameManager& flags = GameManager::Current();
  if (!flags.inventarioCargado)
    host.Invoke(
        [inv, tree] {
          // The flag is tested again because another refill may have finished during the wait, and
          // a second one would add the items twice. The captured shared pointer keeps the tree
          // alive until this step runs.
          if (Inventario* live = inv.Get(); live && !GameManager::Current().inventarioCargado)
            CargaInv(*live, *tree, SceneValues());
        },
        0.5f);
  if (!flags.ropaCargado)
    host.Invoke(
        [inv, tree] {
          if (Inventario* live = inv.Get(); live && !GameManager::Current().ropaCargado)
            CargaClosetC(*live, *tree, SceneValues());
        },
        0);
  if (!flags.foodCargado)
    host.Invoke(
        [inv, tree] {
          if (Inventario* live = inv.Get(); live && !GameManager::Current().foodCargado)
            CargaComidaC(*live, *tree);
        },
        0);
}

}  // namespace game
