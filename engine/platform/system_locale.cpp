// Locale names such as "zh_TW.UTF-8", "zh-Hant-HK", "pt_BR@euro" split into language, script and region.
#include "engine/platform/system_locale.h"

#include <array>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

struct LocaleParts {
  std::string language, script, region;
};

// Changes ASCII letters only, so the result does not depend on the process's C locale; 'A' (65)
// becomes 'a' (97).
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  return out;
}

// Cuts the encoding and modifier off, then sorts the pieces by place and length: the first is the
// language, a later one of four characters the script, and the first other non-empty one the
// region. "zh-Hant-HK" gives "zh", "hant", "hk"; "pt_BR@euro" gives "pt", "br". All pieces come
// out in lower case, which the comparisons further down rely on.
LocaleParts Split(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  LocaleParts parts;
  std::size_t start = 0;
  for (int index = 0; start <= name.size(); ++index) {
    // Without another separator the search returns npos, and the minimum turns that into the end
    // of the name.
    const std::size_t end = std::min(name.find_first_of("_-", start), name.size());
    const std::string piece = Lower(name.substr(start, end - start));
    if (index == 0) {
      parts.language = piece;
    } else if (piece.size() == 4) {
      parts.script = piece;
    } else if (!piece.empty() && parts.region.empty()) {
      parts.region = piece;
    }
    // After the last piece, end equals the size, so start goes one past it and the loop ends. An
    // empty name still makes one pass and leaves an empty language.
    start = end + 1;
  }
  return parts;
}

// The locale name that speaks for the messages, in gettext's order.
std::string ChosenLocale(const EnvironmentLookup& lookup) {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(variable);
    if (value == nullptr) continue;
    std::string_view v(value);
    // LANGUAGE may hold a list: "de:fr" is cut to "de", and later entries are not considered.
    v = v.substr(0, v.find(':'));
    // The plain "C" and "POSIX" locales, "C.UTF-8" and an empty value name no language, so the
    // next variable gets its turn.
    if (!v.empty() && v != "C" && v != "POSIX" && !v.starts_with("C.")) return std::string(v);
  }
  return "";
}

// Script or region alone can settle the writing: "zh_CN" is simplified and "zh_TW" traditional. A
// bare "zh" tells neither and gives kUnknown.
SystemLanguage Chinese(const LocaleParts& p) {
  if (p.script == "hans" || p.region == "cn" || p.region == "sg") return SystemLanguage::kChineseSimplified;
  if (p.script == "hant" || p.region == "tw" || p.region == "hk" || p.region == "mo") {
    return SystemLanguage::kChineseTraditional;
  }
  return SystemLanguage::kUnknown;
}

struct LanguageCode {
  std::string_view code;
  SystemLanguage language;
};

// Indonesian has two entries because "in" is the older code for "id".
constexpr std::array<LanguageCode, 15> kCodes = {{{"ar", SystemLanguage::kArabic},
                                                  {"nl", SystemLanguage::kDutch},
                                                  {"en", SystemLanguage::kEnglish},
                                                  {"fr", SystemLanguage::kFrench},
                                                  {"de", SystemLanguage::kGerman},
                                                  {"id", SystemLanguage::kIndonesian},
                                                  {"in", SystemLanguage::kIndonesian},
                                                  {"it", SystemLanguage::kItalian},
                                                  {"ja", SystemLanguage::kJapanese},
                                                  {"ko", SystemLanguage::kKorean},
                                                  {"pt", SystemLanguage::kPortuguese},
                                                  {"ru", SystemLanguage::kRussian},
                                                  {"es", SystemLanguage::kSpanish},
                                                  {"tr", SystemLanguage::kTurkish},
                                                  {"zh", SystemLanguage::kUnknown}}};

// The two overrides are independent: setting the language leaves the culture name detected, and
// the reverse. The mutex guards both.
struct Overrides {
  std::mutex mutex;
  std::optional<SystemLanguage> language;
  std::optional<std::string> culture;
};

// Built at first use, so it is ready even for a call made during static initialisation elsewhere.
Overrides& TheOverrides() {
  static Overrides overrides;
  return overrides;
}

// Gives null for a variable that is not set, which ChosenLocale skips.
const char* ProcessEnvironment(const char* name) {
  return std::getenv(name);
}

}  // namespace

SystemLanguage DetectSystemLanguage(const EnvironmentLookup& lookup) {
  const LocaleParts parts = Split(ChosenLocale(lookup));
  // Chinese goes first because its language code alone does not decide the result; the other
  // languages need only the table.
  if (parts.language == "zh") return Chinese(parts);
  for (const LanguageCode& c : kCodes) {
    if (c.code == parts.language) return c.language;
  }
  return SystemLanguage::kUnknown;
}

// Builds the name from language and region and leaves the script out: "zh_TW.UTF-8" gives "zh-TW",
// "zh-Hant-HK" gives "zh-HK", and "fr" stays "fr". With no usable locale the result is empty.
std::string DetectCultureName(const EnvironmentLookup& lookup) {
  const LocaleParts parts = Split(ChosenLocale(lookup));
  if (parts.language.empty()) return "";
  std::string name = parts.language;
  if (!parts.region.empty()) {
    name += '-';
    // Split made the region lower case, so its letters are raised again; digits pass unchanged, as
    // in "es-419".
    for (const char c : parts.region) name.push_back((c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c);
  }
  return name;
}

// An override wins. Otherwise the environment is read anew on each call, after the lock is
// released; nothing is cached.
SystemLanguage CurrentSystemLanguage() {
  {
    std::lock_guard lock(TheOverrides().mutex);
    if (TheOverrides().language) return *TheOverrides().language;
  }
  return DetectSystemLanguage(ProcessEnvironment);
}

std::string CurrentCultureName() {
  {
    std::lock_guard lock(TheOverrides().mutex);
    if (TheOverrides().culture) return *TheOverrides().culture;
  }
  return DetectCultureName(ProcessEnvironment);
}

void OverrideSystemLanguage(std::optional<SystemLanguage> language) {
  std::lock_guard lock(TheOverrides().mutex);
  // nullopt clears the override, and the next query detects the language again.
  TheOverrides().language = language;
}

void OverrideCultureName(std::optional<std::string> culture) {
  std::lock_guard lock(TheOverrides().mutex);
  TheOverrides().culture = std::move(culture);
}

// The names are single words without spaces. With no default case, a compiler can warn when a new
// enumerator is not handled here; until then it would come out as "Unknown".
std::string_view SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::kArabic:
      return "Arabic";
    case SystemLanguage::kChineseSimplified:
      return "ChineseSimplified";
    case SystemLanguage::kChineseTraditional:
      return "ChineseTraditional";
    case SystemLanguage::kDutch:
      return "Dutch";
    case SystemLanguage::kEnglish:
      return "English";
    case SystemLanguage::kFrench:
      return "French";
    case SystemLanguage::kGerman:
      return "German";
    case SystemLanguage::kIndonesian:
      return "Indonesian";
    case SystemLanguage::kItalian:
      return "Italian";
    case SystemLanguage::kJapanese:
      return "Japanese";
    case SystemLanguage::kKorean:
      return "Korean";
    case SystemLanguage::kPortuguese:
      return "Portuguese";
    case SystemLanguage::kRussian:
      return "Russian";
    case SystemLanguage::kSpanish:
      return "Spanish";
    case SystemLanguage::kTurkish:
      return "Turkish";
    case SystemLanguage::kUnknown:
      break;
  }
  return "Unknown";
}

}  // namespace engine
