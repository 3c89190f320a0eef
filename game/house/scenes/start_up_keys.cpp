/*
 * Works out which rooms and gardens are unlocked, from three sources: the garden keys of the save,
 * the furniture lists of the rooms and the key items in the bag. ApplyGardenKeys writes its flags
 * both ways and has to run first. UnlockLockedRoomsBug and UnlockByKeyItems only raise flags, so
 * their order does not matter, but a later ApplyGardenKeys could undo their work.
 */
#include "game/house/scenes/start_up_keys.h"

#include <array>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/save_data.h"
#include "game/house/rooms/room_table.h"

namespace game {
namespace {

using nlohmann::json;
using Flag = bool GameManager::*;

bool Has(const json& tree, std::string_view key) {
  return tree.is_object() && tree.contains(key);
}

// A value that is not a boolean reads as false, so a saved 1 does not unlock anything.
bool BoolAt(const json& tree, std::string_view key) {
  auto found = tree.find(key);
  return found != tree.end() && found->is_boolean() && found->get<bool>();
}

constexpr std::array<std::pair<std::string_view, Flag>, 16> kFurnishedRooms = {{
    {"room22Items", &GameManager::isGarden3Unlocked},
    {"room23Items", &GameManager::isGarden4Unlocked},
    {"room32Items", &GameManager::isGarden5Unlocked},
    {"room33Items", &GameManager::isGarden6Unlocked},
    {"room19Items", &GameManager::isRoom19Unlocked},
    {"room18Items", &GameManager::isRoom18Unlocked},
    {"room20Items", &GameManager::isRoom20Unlocked},
    {"room21Items", &GameManager::isRoom21Unlocked},
    {"room29Items", &GameManager::isRoom29Unlocked},
    {"room30Items", &GameManager::isRoom30Unlocked},
    {"room31Items", &GameManager::isRoom31Unlocked},
    {"room24Items", &GameManager::isTreeHouseUnlocked},
    {"room25Items", &GameManager::isIglooUnlocked},
    {"room26Items", &GameManager::isLavaRoomUnlocked},
    {"room27Items", &GameManager::isRainbowUnlocked},
    {"room28Items", &GameManager::isRainbowGardenUnlocked},
}};

constexpr std::array<std::pair<std::int32_t, Flag>, 11> kKeyItems = {{
    {590143, &GameManager::isRoom18Unlocked},
    {590146, &GameManager::isRoom21Unlocked},
    {592000, &GameManager::isRoom29Unlocked},
    {592001, &GameManager::isRoom30Unlocked},
    {592002, &GameManager::isRoom31Unlocked},
    {590144, &GameManager::isRoom19Unlocked},
    {590145, &GameManager::isRoom20Unlocked},
    {592004, &GameManager::isGarden6Unlocked},
    {592003, &GameManager::isGarden5Unlocked},
    {590147, &GameManager::isGarden3Unlocked},
    {590148, &GameManager::isGarden4Unlocked},
}};

}  // namespace

// Replaces each plot in the garden's range, both ends included, so whatever was planted there is
// lost. Plots the record does not have are skipped.
void SetGardenDefaults(SAVEDATA& record, const RoomArea& garden) {
  for (int plot = garden.plots.first; plot <= garden.plots.last; ++plot) {
    PlotRecord* entry = record.Plot(plot);
    if (!entry) continue;
    *entry = PlotRecord{};
    // A fresh plot needs its five fruit marks present, all false, rather than an empty list.
    entry->frutas.assign(5, false);
  }
}

void ApplyGardenKeys(DataInicialization& data, const json& tree, GameManager& flags) {
  // Holds a plain pointer to the flag because Jardin7 lives in the data manager, while the other
  // flags belong to GameManager.
  struct GardenKey {
    std::string_view key;
    int area;
    bool* flag;
  };
  const GardenKey gardens[] = {{"Jardin3", 22, &flags.isGarden3Unlocked},
                               {"Jardin4", 23, &flags.isGarden4Unlocked},
                               {"Jardin5", 32, &flags.isGarden5Unlocked},
                               {"Jardin6", 33, &flags.isGarden6Unlocked},
                               {"Jardin7", 35, &data.Jardin7},
                               {"isragun", 28, &flags.isRainbowGardenUnlocked}};
  for (const GardenKey& garden : gardens) {
    // Presence of the key decides, not its value: a saved false locks the garden but keeps its
    // plots. Only a missing key resets them, so a save without "Jardin3" gets area 22 locked with
    // default plots.
    if (Has(tree, garden.key)) {
      *garden.flag = BoolAt(tree, garden.key);
      continue;
    }
    *garden.flag = false;
    if (const RoomArea* area = OwnArea(garden.area)) SetGardenDefaults(data.Progreso, *area);
  }
}

// A room whose saved item list holds at least one entry must have been open before, so its flag is
// raised again. An empty or missing list changes nothing and does not lock the room.
void UnlockLockedRoomsBug(const json& tree, GameManager& flags) {
  if (!tree.is_object()) return;
  for (const auto& [key, flag] : kFurnishedRooms) {
    auto list = tree.find(key);
    if (list != tree.end() && list->is_array() && !list->empty()) flags.*flag = true;
  }
}

// Asks the given check once for each key item and raises the flag of those found. Without a check
// function nothing happens, and a missing item never locks a room.
void UnlockByKeyItems(const std::function<bool(std::int32_t)>& inBag, GameManager& flags) {
  if (!inBag) return;
  for (const auto& [item, flag] : kKeyItems)
    if (inBag(item)) flags.*flag = true;
}

}  // namespace game
