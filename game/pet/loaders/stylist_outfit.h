// The stylist figure dressed from the save: the stylist's own slot table on the one dresser. Its worn
// copies stand still (their slot behaviours off), since nothing is dressed or undressed on this screen.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"
#include "game/core/state/save_data.h"

namespace game {

// Dresses `figure` from the save tree; the record's Anatomy2 and SLMUKOjos choose the second places of
// masks, glasses and wigs. A save without "AccesorioMano" leaves that slot empty and the record's at -1.
void DressStylistFigure(engine::GameObject& figure, const nlohmann::json& tree, SAVEDATA& progreso);

}  // namespace game
