// System language and culture from the locale environment, Chinese scripts told apart.
#include "engine/platform/system_locale.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/scoped_hooks.h"

namespace engine {
namespace {

// Feeds made-up locale variables to the language and culture detection, so the results do not
// depend on the machine. The lookup built here owns its map and answers like getenv, with null for
// a name it lacks; the texts it returns last as long as the lookup itself. The last test fixes the
// current values instead.
EnvironmentLookup Environment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> const char* {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : it->second.c_str();
  };
}

TEST(SystemLocale, ReadsTheLanguageOfTheLocale) {
  struct Case {
    const char* lang;
    SystemLanguage language;
    const char* culture;
  };
  // The encoding after the dot and the modifier after the at sign are dropped, and the underscore
  // becomes a hyphen: it_IT@euro gives it-IT. For Chinese the script or the region decides the
  // language, but the culture leaves the script out, so zh-Hant-HK gives zh-HK. Plain zh decides
  // neither script. An unlisted language such as sw_KE still keeps its culture, while C and POSIX
  // have none.
  const Case cases[] = {
      {"es_MX.UTF-8", SystemLanguage::kSpanish, "es-MX"},
      {"en_US.UTF-8", SystemLanguage::kEnglish, "en-US"},
      {"ar_EG.UTF-8", SystemLanguage::kArabic, "ar-EG"},
      {"it_IT@euro", SystemLanguage::kItalian, "it-IT"},
      {"id_ID", SystemLanguage::kIndonesian, "id-ID"},
      {"fr", SystemLanguage::kFrench, "fr"},
      {"zh_CN.UTF-8", SystemLanguage::kChineseSimplified, "zh-CN"},
      {"zh_SG", SystemLanguage::kChineseSimplified, "zh-SG"},
      {"zh-Hans", SystemLanguage::kChineseSimplified, "zh"},
      {"zh_TW.UTF-8", SystemLanguage::kChineseTraditional, "zh-TW"},
      {"zh_HK", SystemLanguage::kChineseTraditional, "zh-HK"},
      {"zh_MO", SystemLanguage::kChineseTraditional, "zh-MO"},
      {"zh-Hant-HK", SystemLanguage::kChineseTraditional, "zh-HK"},
      {"zh", SystemLanguage::kUnknown, "zh"},
      {"sw_KE", SystemLanguage::kUnknown, "sw-KE"},
      {"C", SystemLanguage::kUnknown, ""},
      {"C.UTF-8", SystemLanguage::kUnknown, ""},
      {"POSIX", SystemLanguage::kUnknown, ""},
  };
  for (const Case& c : cases) {
    const auto env = Environment({{"LANG", c.lang}});
    EXPECT_EQ(DetectSystemLanguage(env), c.language) << c.lang;
    EXPECT_EQ(DetectCultureName(env), c.culture) << c.lang;
  }
}

TEST(SystemLocale, FollowsGettextPrecedence) {
  // LANGUAGE is a list in order of preference, so its first entry, fr, beats both other variables.
  EXPECT_EQ(
      DetectSystemLanguage(Environment({{"LANGUAGE", "fr:en"}, {"LC_ALL", "de_DE"}, {"LANG", "es_ES"}})),
      SystemLanguage::kFrench);
  EXPECT_EQ(DetectSystemLanguage(Environment({{"LC_ALL", "de_DE"}, {"LANG", "es_ES"}})),
            SystemLanguage::kGerman);
  // C names no language, so the search goes on to LANG.
  EXPECT_EQ(DetectSystemLanguage(Environment({{"LC_ALL", "C"}, {"LANG", "es_ES"}})),
            SystemLanguage::kSpanish);
  EXPECT_EQ(DetectSystemLanguage(Environment({})), SystemLanguage::kUnknown);
}

TEST(SystemLocale, TestsCanFixLanguageAndCulture) {
  {
    // The override lasts until the end of this block.
    const testing::ScopedSystemLanguage fixed(SystemLanguage::kChineseTraditional, "zh-TW");
    EXPECT_EQ(CurrentSystemLanguage(), SystemLanguage::kChineseTraditional);
    EXPECT_EQ(CurrentCultureName(), "zh-TW");
  }
  EXPECT_EQ(SystemLanguageName(SystemLanguage::kChineseSimplified), "ChineseSimplified");
}

}  // namespace
}  // namespace engine
