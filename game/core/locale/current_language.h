// The language the shared table was last set to, as every lookup reads it (`UserPreferences.currentLang`).
#pragma once

#include <string>

namespace game {

class Lang;

// The shared localisation state of the run: the table every screen reads (`UserPreferences.LMan`), its
// language (`UserPreferences.currentLang`) and the XML text of all languages
// (`UserPreferences.ArchivoTarget`).
struct CurrentLanguage {
  static const std::string& Get();
  static void Set(std::string language);
  static Lang& Table();
  static std::string& ArchivoTarget();
  // Reloads the shared table from ArchivoTarget in `language`, setting the current language first.
  static void Change(const std::string& language);
};

}  // namespace game
