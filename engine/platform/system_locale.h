// The device's language and culture, from the locale environment; tests fix them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
  kUnknown,
  kArabic,
  kChineseSimplified,
  kChineseTraditional,
  kDutch,
  kEnglish,
  kFrench,
  kGerman,
  kIndonesian,
  kItalian,
  kJapanese,
  kKorean,
  kPortuguese,
  kRussian,
  kSpanish,
  kTurkish,
};

// Reads an environment variable; nullptr when unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that names a locale.
// Chinese is told apart by script or region: zh_CN, zh_SG, zh_Hans are Simplified; zh_TW, zh_HK, zh_MO,
// zh_Hant Traditional; Chinese with neither is kUnknown, like any language not listed.
SystemLanguage DetectSystemLanguage(const EnvironmentLookup& lookup);
// The culture name of the same locale ("es_MX.UTF-8" gives "es-MX"); "" for C, POSIX or none.
std::string DetectCultureName(const EnvironmentLookup& lookup);

// Language and culture of this device: the override when one is set, else the process environment.
SystemLanguage CurrentSystemLanguage();
std::string CurrentCultureName();
void OverrideSystemLanguage(std::optional<SystemLanguage> language);
void OverrideCultureName(std::optional<std::string> culture);

std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace engine
