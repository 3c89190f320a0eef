// The user-preferences record and its file "/Data/GameUserPrefs.json" (Blowfish hex text of compact JSON).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/app_data_folder.h"

namespace game {

struct SaveDataUserPrefs {
  std::string lenguaje;
  bool sonido = false;
  bool efectos = false;
  std::string uname;
  std::string identifier;

  bool operator==(const SaveDataUserPrefs&) const = default;
};

namespace UserPrefsFile {
inline constexpr std::string_view kPath = "/Data/GameUserPrefs.json";
inline constexpr std::string_view kFolder = "/Data";

// The five keys in order, no blanks, the switches as true and false.
std::string ToJson(const SaveDataUserPrefs& prefs);
// None when the text is not such a record (wrong types, missing keys, not JSON).
std::optional<SaveDataUserPrefs> FromJson(std::string_view json);

// Creates "/Data" when missing and replaces the whole file.
bool Write(const engine::AppDataFolder& folder, const SaveDataUserPrefs& prefs, const std::string& key);
// None when the file is missing or does not decrypt to a valid record.
std::optional<SaveDataUserPrefs> Read(const engine::AppDataFolder& folder, const std::string& key);
}  // namespace UserPrefsFile

}  // namespace game
