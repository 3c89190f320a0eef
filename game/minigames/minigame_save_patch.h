// The save step of the stand-alone minigames: read the stored save text, patch one field of the record
// and store the save text again, so every field the house scenes saved comes back exactly as read.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/save_data.h"

namespace game {

// `Coins` set to the live balance (DataInicialization::coins()), read from the stored save at once.
struct CoinsPatch {};
// `currentSTLevel` raised to `currentLevel` + 1 on the record read when the level started; outside a
// level nothing happens.
struct LevelPatch {
  std::int32_t currentLevel = 0;
  bool insideALevel = false;
};
using SavePatch = std::variant<CoinsPatch, LevelPatch>;

// The holder's working fields and the one routine that applies a patch; each game keeps its own.
class MinigameSavePatch {
 public:
  MinigameSavePatch();

  // Applies the patch and stores the save text under "SaveData" and as GameManager.playerData; false,
  // with a log line and the stored text untouched, when the save does not read or nothing was stored.
  bool Apply(const SavePatch& patch);
  // Reads the stored save into Progreso and itemData (the rope level does this when it starts); false,
  // with a log line, when it does not decrypt and parse.
  bool ReadStored();

  SAVEDATA Progreso;
  std::shared_ptr<const nlohmann::json> itemData;
  std::string jsonString;
  std::string jsonStringDesencriptado;
  std::string key;
  std::optional<HexTextKey> blowfish;

 private:
  bool ApplyLevel(const LevelPatch& patch);
  bool Store();
};

}  // namespace game
