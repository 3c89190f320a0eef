/*
 * Fills the planting plots of a garden scene from a parsed save tree. RestorePlots walks the
 * area's plot range, finds each plot object by its tag and asks ReadPlot for the record that it
 * then moves onto the component. ReadPlot tests each key for presence and JSON type before reading
 * it, so a damaged value leaves its field at the default and the other fields are still read.
 */
#include "game/house/rooms/plot_restore.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/garden/dirt_plot.h"
#include "game/house/rooms/room_table.h"

namespace game {
namespace {

using nlohmann::json;

// The pointer reaches into the tree itself, so it is good only while the tree lives unchanged.
const json* Member(const json& tree, const std::string& key) {
  if (!tree.is_object()) return nullptr;
  auto found = tree.find(key);
  return found == tree.end() ? nullptr : &*found;
}

}  // namespace

PlotRecord ReadPlot(const json& tree, int plot) {
  const std::string k = std::to_string(plot);
  PlotRecord record;
  // The range is tested at 64 bits before narrowing; otherwise 4294967297 would wrap to tree 1.
  if (const json* tree_id = Member(tree, "DirtPlot" + k + "TreeID");
      tree_id && tree_id->is_number_integer() && tree_id->get<std::int64_t>() >= 0 &&
      tree_id->get<std::int64_t>() <= INT32_MAX)
    record.TreeID = tree_id->get<std::int32_t>();
  if (const json* status = Member(tree, "DirtPlot" + k + "Status"); status && status->is_boolean())
    record.Status = status->get<bool>();
  if (const json* time = Member(tree, "TiempoDirtPlot" + k); time && time->is_string())
    record.Tiempo = time->get<std::string>();
  // The list has its full length before any saved entry is read, so a shorter saved list leaves
  // the remaining slots false.
  record.frutas.assign(kFruitSlots, false);
  if (const json* fruits = Member(tree, "frutasPlot" + k); fruits && fruits->is_array())
    for (std::size_t i = 0; i < kFruitSlots && i < fruits->size(); ++i)
      record.frutas[i] = (*fruits)[i].is_boolean() && (*fruits)[i].get<bool>();
  return record;
}

void RestorePlots(engine::Runtime& runtime, const RoomArea& area, const json& tree) {
  for (int plot = area.plots.first; plot <= area.plots.last; ++plot) {
    engine::GameObject* object = runtime.FindWithTag("DirtPlot" + std::to_string(plot));
    DirtPlot* dirt = object ? object->GetComponent<DirtPlot>() : nullptr;
    if (!dirt) continue;
    PlotRecord record = ReadPlot(tree, plot);
    dirt->treeID = record.TreeID;
    dirt->isActive = record.Status;
    dirt->tiempoPlantaje = std::move(record.Tiempo);
    dirt->frutasStatus = std::move(record.frutas);
  }
}

}  // namespace game
