// Reading order and parse rules of the content version record.
#include "game/items/catalogue/version_record.h"

#include <variant>

#include "engine/store/preference_store.h"
#include "engine/text/number_parse.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_manager_helpers.h"

namespace game {
namespace {

// Turns the text of the version record into game manager fields and decides when the package cache
// must be cleared. Each row pairs a key with a pointer to an int or bool member, and
// ReadVersionRecord walks the rows in order, letting the variant's type choose the parser.
// PackageVersion and ApplyThemeVersion work apart from that table, the latter keeping its state in
// the preferences.
struct RecordField {
  const char* key;
  std::variant<int GameManager::*, bool GameManager::*> field;
};

// The record's switches in the order the game reads them ("data:" comes first, separately).
const RecordField kFields[] = {
    {"dsi:", &GameManager::dailyItem},
    {"dipz:", &GameManager::dwPz},
    {"dwPE:", &GameManager::dwPE},
    {"diprc:", &GameManager::dsIP},
    {"diprc0:", &GameManager::dsIP0},
    {"diprc2:", &GameManager::dsIP2},
    {"diprc3:", &GameManager::dsIP3},
    {"di0Enabled:", &GameManager::di0Enabled},
    {"di1Enabled:", &GameManager::di1Enabled},
    {"di2Enabled:", &GameManager::di2Enabled},
    {"di3Enabled:", &GameManager::di3Enabled},
    {"RewardItemEnabled:", &GameManager::RewardItemEnabled},
    {"numItemsForReward:", &GameManager::numItemsForReward},
    {"getTimeFromServer:", &GameManager::getTimeFromServer},
    {"accountLogout:", &GameManager::canLogOut},
    {"desierto:", &GameManager::desierto},
    {"oceano:", &GameManager::oceano},
    {"nubes:", &GameManager::nubes},
};

}  // namespace

VersionRecordReading ReadVersionRecord(std::string_view record, GameManager& manager) {
  VersionRecordReading reading;
  manager.bundleVersion = GetDataValue(record, "data:").value_or("");
  for (const RecordField& entry : kFields) {
    const std::string value = GetDataValue(record, entry.key).value_or("");
    if (const auto* intField = std::get_if<int GameManager::*>(&entry.field)) {
      // A missing key arrives here as an empty string and so sets the field to 0 rather than
      // keeping its old value.
      manager.*(*intField) = engine::text::ParseIntOrZero(value);
      continue;
    }
    const std::optional<bool> parsed = engine::text::ParseBool(value);
    if (!parsed) {
      // Returning here also skips the status check below, so maintenance stays false whenever
      // badKey is set.
      reading.badKey = entry.key;
      return reading;
    }
    manager.*std::get<bool GameManager::*>(entry.field) = *parsed;
  }
  // A missing "status:" compares unequal to "0" and so means no maintenance.
  reading.maintenance = GetDataValue(record, "status:") == "0";
  return reading;
}

std::optional<int> PackageVersion(std::string_view record, std::string_view key) {
  const std::optional<std::string> value = GetDataValue(record, key);
  if (!value) return std::nullopt;
  return engine::text::ParseInt(*value);
}

bool ApplyThemeVersion(int dataVersion, engine::PreferenceStore& prefs) {
  bool clear = false;
  // A stored 0 counts as no version yet. With nothing stored, version 5 is saved and gives true; a
  // later 7 replaces it and gives true, while 6 after that gives false.
  if (prefs.GetInt(kThemeVersionKey, 0) == 0) {
    prefs.SetInt(kThemeVersionKey, dataVersion);
    clear = true;
  }
  if (dataVersion > prefs.GetInt(kThemeVersionKey, 0)) {
    prefs.SetInt(kThemeVersionKey, dataVersion);
    clear = true;
  }
  return clear;
}

}  // namespace game
