// The visited player's save as the visit's download leaves it: the save text under the data key. A
// visitor scene opened next decrypts, tests and parses it as it does on a player's visit.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_settings.h"

namespace game {

inline void DownloadVisitedSaveText(std::string_view saveText) {
  DataVisitorInitialization::ClearVisitedSave();
  DataVisitorInitialization::jsonString() = EncryptToHexText(saveText, GameSettings::DataKey());
}

inline void DownloadVisitedSave(const nlohmann::json& save) {
  DownloadVisitedSaveText(save.dump());
}

// A small save of another player, enough for a visitor room to open.
inline nlohmann::json SmallVisitedSave() {
  return {{"username", "bea"}, {"PetName", "Pip"}, {"Nivel", 3}};
}

}  // namespace game
