// Every text progression shows exists in each of the eight languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/locale/lang.h"
#include "game/progress/trophies.h"
#include "tests/support/source_files.h"

namespace game {
namespace {

// Collects the text keys of level-ups and trophies, then looks each one up in a table built for
// every listed language. A key fails when it is absent or its text is empty.
TEST(ProgressTexts, EveryKeyHasATextInEachLanguage) {
  std::vector<std::string> keys = {"label_level_up", "label_room", "label_garden", "label_room_unlocked",
                                   "label_garden_unlocked"};
  // Title and description keys are derived from the trophy lines themselves, so a line added there
  // is checked without a change here.
  for (const TrophyLineData& line : TrophyLines())
    for (int tier = 1; tier <= kTrophyTiers; ++tier) {
      keys.push_back(TrophyTitleKey(line.line, tier));
      keys.push_back(TrophyDescriptionKey(line.line, tier));
    }
  const std::string file = engine::testing::ReadSourceFile("content/lang/lang.xml");
  for (std::string_view language :
       {LanguageNames::kSpanish, LanguageNames::kEnglish, LanguageNames::kFrench, LanguageNames::kItalian,
        LanguageNames::kIndonesian, LanguageNames::kArabic, LanguageNames::kSimplifiedChinese,
        LanguageNames::kTraditionalChinese}) {
    const Lang table(file, language);
    for (const std::string& key : keys) {
      // The map is searched directly, which keeps an absent key apart from whatever a lookup
      // through the table would return.
      const auto found = table.strings().find(key);
      EXPECT_TRUE(found != table.strings().end() && !found->second.empty()) << language << " " << key;
    }
  }
}

}  // namespace
}  // namespace game
