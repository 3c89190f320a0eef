// A garden's planting plots put back from a save tree, the player's own or a visited one.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/core/state/save_data.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace game {

struct RoomArea;

// How many fruit slots a plot has; more saved entries are never shown.
inline constexpr std::size_t kFruitSlots = 5;

// The plot record of plot `plot` read from the tree: a missing or mistyped value is an empty plot's
// (another player's save may hold anything), fruit entries beyond the slots are dropped.
PlotRecord ReadPlot(const nlohmann::json& tree, int plot);

// Each plot object of the area (tagged "DirtPlot<k>") takes its saved record; a plot the scene lacks
// is left out.
void RestorePlots(engine::Runtime& runtime, const RoomArea& area, const nlohmann::json& tree);

}  // namespace game
