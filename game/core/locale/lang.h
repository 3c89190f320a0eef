// The localisation table of one language, read from the XML text that holds every language.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace game {

// The eight language names used everywhere (settings file, XML element names, comparisons).
namespace LanguageNames {
inline constexpr std::string_view kSpanish = "Spanish";
inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kFrench = "French";
inline constexpr std::string_view kItalian = "Italiano";
inline constexpr std::string_view kIndonesian = "Indonesian";
inline constexpr std::string_view kArabic = "Arabic";
inline constexpr std::string_view kSimplifiedChinese = "SimplifiedChinese";
inline constexpr std::string_view kTraditionalChinese = "TraditionalChinese";
}  // namespace LanguageNames

class Lang {
 public:
  Lang() = default;
  // `web` picks a second loader that does exactly the same.
  Lang(std::string_view textoLenguaje, std::string_view language, bool web = false);

  // Replaces the table with the entries of `language`; a missing language leaves it empty.
  void setLanguage(std::string_view text, std::string_view language);
  // The text for the key, shaped for display when the current language is Arabic; empty (and logged
  // once per key) when the key is missing.
  std::string getString(std::string_view name) const;

  const std::unordered_map<std::string, std::string>& strings() const { return Strings; }

 private:
  std::unordered_map<std::string, std::string> Strings;
  mutable std::unordered_set<std::string> reportedMissing_;
};

// The chosen language and the two sound switches, for the whole run.
struct Lenguajes {
  static bool& sonido();
  static bool& efectos();
  static std::string& lenguaje();
};

}  // namespace game
