// The content version record: its switches into the game manager, the package versions and the rule
// that clears the package cache when the data version rises.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace game {

struct GameManager;

struct VersionRecordReading {
  bool maintenance = false;  // "status:" is "0"
  std::string badKey;        // a switch that is not "True"/"False" (reading stopped there); empty if none
  bool Ok() const { return badKey.empty(); }
};

// Reads the record's keys in the game's order into the manager: integers leniently (0 when not decimal),
// switches strictly. A bad switch stops the reading; everything read before it stays set.
VersionRecordReading ReadVersionRecord(std::string_view record, GameManager& manager);

// A package version: the value of `key` as a decimal integer; none when missing or not decimal.
std::optional<int> PackageVersion(std::string_view record, std::string_view key);

// The preference holding the highest data version seen.
inline constexpr std::string_view kThemeVersionKey = "ThemeVersion";

// Applies the data version to "ThemeVersion": the first run stores it, a higher one replaces it, a lower
// one changes nothing. True when the whole package cache must be cleared.
bool ApplyThemeVersion(int dataVersion, engine::PreferenceStore& prefs);

}  // namespace game
