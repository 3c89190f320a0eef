/*
 * Delivers the purchases stored in a save to the inventories once a house scene is running.
 * AgregaCompras schedules a delayed callback that looks up the scene's objects, checks the room
 * and calls AddBuyQueue. That appends the stored units to GameManager's queue, lets Deliver pick
 * the inventory for each by its kind, then credits and zeroes the purchase count and the
 * experience. A true result makes the callback refresh the stats and save.
 */
#include "game/house/inventory/buy_queue_delivery.h"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/data_values.h"
#include "game/core/state/game_manager.h"
#include "game/house/rooms/room_navigation.h"
#include "game/items/inventory/inventario.h"
#include "game/progress/level_controller.h"

namespace game {
namespace {

using nlohmann::json;

constexpr float kDeliveryDelay = 1;
constexpr int kPetOnlyDeliveringRoom = 120;

// A missing or non-string field reads as an empty string, so it does not reject the unit; a bad id
// does.
std::string TextField(const json& unit, const char* key) {
  auto it = unit.find(key);
  return it != unit.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A unit whose id is not a 32-bit number is not a unit of the queue.
bool ReadUnit(const json& unit, BuyQueue& out) {
  if (!unit.is_object()) return false;
  auto id = unit.find("id");
  if (id == unit.end() || !id->is_number_integer()) return false;
  // Read as 64 bits so the range test sees the number before narrowing: 4294967297 cast straight
  // to 32 bits would become item 1.
  const auto number = id->get<std::int64_t>();
  if (number < INT32_MIN || number > INT32_MAX) return false;
  out = {static_cast<std::int32_t>(number), TextField(unit, "contained"), TextField(unit, "type")};
  return true;
}

// The fallback covers a missing key, a value outside the int range and a number stored with a
// fraction part, such as 2.0.
int IntAt(const json& tree, const char* key, int fallback) {
  auto it = tree.find(key);
  if (it == tree.end() || !it->is_number_integer()) return fallback;
  const auto value = it->get<std::int64_t>();
  return value < INT32_MIN || value > INT32_MAX ? fallback : static_cast<int>(value);
}

// The first kind that matches decides; a kind no row names is dropped, and false says so.
bool Deliver(Inventario& inv, const DataValues& values, const BuyQueue& unit) {
  const std::string& kind = unit.type;
  const std::int32_t id = unit.id;
  const std::string& text = unit.contained;
  // The comma runs the add call, drops its result and returns true, so true means the kind was
  // recognised, not that the inventory reported success.
  if (kind == values.typeOfPony) return inv.AddItemCustomPony(id, text, kind, false), true;
  if (kind == values.typeOfFishTank) return inv.AddItemCustomFishTank(id, text, kind, false), true;
  if (kind == values.typeOfBunny) return inv.AddItemCustomBunny(id, text, kind, false), true;
  if (kind == "customDisplay") return inv.AddItemCustomDisplay(id, text, kind, false), true;
  if (kind == "customLootBox") return inv.AddItemCustomLootBox(id, text, kind, false), true;
  if (kind == "customSnowglobe") return inv.AddItemCustomSnowglobe(id, text, kind, false), true;
  if (kind == values.typeOfCustomWig) return inv.AddItemCustomWig(id, text, kind, false), true;
  if (kind == values.typeOfCustomShirt) return inv.AddItemCustomShirt(id, text, kind, false), true;
  if (kind == "normal") return inv.AddItemInventory(id), true;
  if (kind == "food") return inv.AddItemFood(id), true;
  if (kind == "clothes") return inv.AddItemCloset(id), true;
  return false;
}

// The defaults are static, so the returned reference stays valid after the call when the scene has
// no DataValues.
const DataValues& SceneValues(engine::Runtime& runtime) {
  static const DataValues defaults;
  const DataValues* found = runtime.FindObjectOfType<DataValues>();
  return found ? *found : defaults;
}

}  // namespace

bool AddBuyQueue(const json& tree, Inventario& inv, const DataValues& values, std::int32_t& itemsComprados,
                 const std::function<void(int)>& actualizaXP) {
  if (!tree.is_object() || !tree.contains("itemsBought")) return false;
  // Done ahead of the empty test, so a save with an empty queue still gets its pagination set up
  // although the result is false.
  inv.InitializePagination();
  const json& stored = tree["itemsBought"];
  if (!stored.is_array() || stored.empty()) return false;
  engine::Log::Info("Hay cola de items comprados");
  GameManager& state = GameManager::Current();
  // Appends: units already waiting in GameManager are kept and delivered ahead of the stored ones.
  for (const json& element : stored)
    if (BuyQueue unit; ReadUnit(element, unit)) state.itemsBought.push_back(std::move(unit));
  // The current values serve as fallbacks, so a save without these keys keeps what GameManager
  // already holds.
  state.xpearned = IntAt(tree, "xpearned", state.xpearned);
  state.itemsComprados = IntAt(tree, "itemsCompradosT", state.itemsComprados);
  std::size_t dropped = 0;
  // Points into state.itemsBought, so the warning has to be written before the clear below.
  const BuyQueue* firstDropped = nullptr;
  for (const BuyQueue& unit : state.itemsBought) {
    if (Deliver(inv, values, unit)) continue;
    if (dropped++ == 0) firstDropped = &unit;
  }
  // One line however long the queue: a save may hold a million such units.
  if (firstDropped) {
    engine::Log::Warning("buy queue: " + std::to_string(dropped) +
                         " units of an unknown kind were dropped (the first: item " +
                         std::to_string(firstDropped->id) + ")");
  }
  state.itemsBought.clear();
  // The count is added and then zeroed so a second call cannot add it again: a total of 40 with 3
  // bought becomes 43, and the 3 becomes 0.
  itemsComprados += state.itemsComprados;
  state.itemsComprados = 0;
  if (actualizaXP) actualizaXP(state.xpearned);
  state.xpearned = 0;
  return true;
}

bool DeliversBuyQueue(int room) {
  return (room >= 1 && room <= 35) || room == kPetOnlyDeliveringRoom;
}

void AgregaCompras(engine::Behaviour& host, DataInicialization& data) {
  // The callback fires later, when the object may be gone, so it holds a Ref and resolves it again
  // instead of keeping the raw reference.
  engine::Ref<DataInicialization> ref = &data;
  host.Invoke(
      [ref] {
        DataInicialization* live = ref.Get();
        engine::Runtime* runtime = engine::Runtime::Current();
        if (!live || !live->itemData || !runtime) return;
        const RoomNavigation* navigation = runtime->FindObjectOfType<RoomNavigation>();
        Inventario* inv = runtime->FindObjectOfType<Inventario>();
        if (!navigation || !inv || !DeliversBuyQueue(navigation->actualRoom)) return;
        engine::Ref<LevelController> level = runtime->FindObjectOfType<LevelController>();
        // Without a LevelController the experience goes straight onto puntos, so it is not lost in
        // a scene that lacks one.
        auto credit = [level, ref](int xp) {
          if (LevelController* controller = level.Get())
            controller->ActualizaXP(xp);
          else if (DataInicialization* d = ref.Get())
            d->puntos += xp;
        };
        if (!AddBuyQueue(*live->itemData, *inv, SceneValues(*runtime), live->itemsComprados, credit)) return;
        live->ActualizaStatsUI();  // the experience paid in, and a level reached, show at once
        live->GuardarJuego();
      },
      kDeliveryDelay);
}

}  // namespace game
