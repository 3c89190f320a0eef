/*
 * Patches one value of the encrypted save and writes the whole record back. A coins patch reads
 * the stored text afresh and stores it at once, while a level patch works on the record that an
 * earlier ReadStored left in Progreso and itemData. Both end in Store, which encrypts the record,
 * writes the preference and then updates the game manager's copy.
 */
#include "game/minigames/minigame_save_patch.h"

#include <exception>
#include <utility>

#include "engine/base/log.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"

namespace game {

MinigameSavePatch::MinigameSavePatch() : key(GameSettings::DataKey()) {}

bool MinigameSavePatch::ReadStored() {
  try {
    blowfish.emplace(key);
    jsonString = GameServices::Prefs().GetString(kSaveDataKey);
    jsonStringDesencriptado = blowfish->Decrypt(jsonString);
    SaveReading read = ReadSaveWithTree(jsonStringDesencriptado);
    Progreso = std::move(read.record);
    itemData = std::make_shared<const nlohmann::json>(std::move(read.tree));
  } catch (const std::exception& e) {
    // The message names a key or a reason, never the text itself.
    engine::Log::Error(std::string("the minigame save step cannot read the stored save: ") + e.what());
    // An empty itemData marks the save as unread; ApplyLevel tests it and refuses to store
    // whatever Progreso holds.
    itemData.reset();
    return false;
  }
  return true;
}

bool MinigameSavePatch::Apply(const SavePatch& patch) {
  if (const auto* level = std::get_if<LevelPatch>(&patch)) return ApplyLevel(*level);
  if (!ReadStored()) return false;
  Progreso.Coins = DataInicialization::coins();
  return Store();
}

bool MinigameSavePatch::ApplyLevel(const LevelPatch& patch) {
  if (!patch.insideALevel) return false;
  if (!itemData) {
    engine::Log::Error("the level's save did not read when it started; the progress is not stored");
    return false;
  }
  try {
    // The key is tried before the record is touched, so an unusable key leaves Progreso as it was.
    blowfish.emplace(key);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the minigame save step has no usable key: ") + e.what());
    return false;
  }
  const std::int32_t next = patch.currentLevel + 1;
  const auto stored = itemData->find("currentSTLevel");
  // Progress only rises: after level 4, next is 5, so a stored 5 or 7 ends here, while a stored 3
  // or a missing or non-integer value goes on to be stored.
  if (stored != itemData->end() && stored->is_number_integer() && stored->get<std::int64_t>() >= next)
    return false;
  Progreso.currentSTLevel = next;
  return Store();
}

bool MinigameSavePatch::Store() {
  std::string saveText = EncryptToHexText(WriteSaveJson(Progreso), key);
  if (!GameServices::Prefs().SetString(kSaveDataKey, saveText)) {
    engine::Log::Error("the preference store refused the minigame's save text");
    return false;
  }
  // Set only after the store accepted the text, so the copy in memory never runs ahead of the
  // stored one. The move is the last use of saveText.
  GameManager::Current().playerData = std::move(saveText);
  engine::Log::Info("Se ha guardado el progreso");
  return true;
}

}  // namespace game
