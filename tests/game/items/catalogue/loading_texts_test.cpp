// The set-up screen's texts by device language.
#include "game/items/catalogue/loading_texts.h"

#include <gtest/gtest.h>

#include "engine/text/arabic_shaper.h"

namespace game {
namespace {

using engine::SystemLanguage;

// The two named languages and the unknown one take the same fallback. Comparing them with the
// English result, whose wording is partly pinned above, keeps the test independent of the other
// texts.
TEST(LoadingTextsTest, LanguagesWithoutTextsGetEnglish) {
  const LoadingTexts english = LoadingTextsFor(SystemLanguage::kEnglish);
  EXPECT_EQ(english.checking, "Checking for updates..");
  EXPECT_EQ(english.retry, "Retry");
  for (SystemLanguage other :
       {SystemLanguage::kGerman, SystemLanguage::kJapanese, SystemLanguage::kUnknown}) {
    const LoadingTexts texts = LoadingTextsFor(other);
    EXPECT_EQ(texts.downloading, english.downloading);
    EXPECT_EQ(texts.error, english.error);
    EXPECT_EQ(texts.rights, english.rights);
  }
}

TEST(LoadingTextsTest, OnlySpanishHasItsOwnMaintenanceAndRightsTexts) {
  const LoadingTexts english = LoadingTextsFor(SystemLanguage::kEnglish);
  const LoadingTexts spanish = LoadingTextsFor(SystemLanguage::kSpanish);
  EXPECT_EQ(spanish.maintenance, "En mantenimiento, porfavor regresa más tarde.");
  EXPECT_NE(spanish.rights, english.rights);
  for (SystemLanguage language : {SystemLanguage::kFrench, SystemLanguage::kIndonesian,
                                  SystemLanguage::kChineseSimplified, SystemLanguage::kChineseTraditional}) {
    const LoadingTexts texts = LoadingTextsFor(language);
    EXPECT_EQ(texts.maintenance, english.maintenance);
    EXPECT_EQ(texts.rights, english.rights);
    // A differing "checking" text proves that the language has a table of its own, so the English
    // maintenance and rights texts are filled in singly and not through a fallback of the whole
    // set.
    EXPECT_NE(texts.checking, english.checking);
  }
  // The two words differ only in their second character, so swapping the two Chinese tables would
  // be noticed here.
  EXPECT_EQ(LoadingTextsFor(SystemLanguage::kChineseTraditional).retry, "重試");
  EXPECT_EQ(LoadingTextsFor(SystemLanguage::kChineseSimplified).retry, "重试");
}

TEST(LoadingTextsTest, ArabicIsShapedAndRightToLeftButMaintenanceStaysEnglish) {
  const LoadingTexts arabic = LoadingTextsFor(SystemLanguage::kArabic);
  EXPECT_TRUE(arabic.rightToLeft);
  EXPECT_FALSE(LoadingTextsFor(SystemLanguage::kEnglish).rightToLeft);
  // The texts come out already shaped, so whoever shows them must not expect the plain letters of
  // the source text.
  EXPECT_EQ(arabic.retry, engine::text::ShapeArabic("حاول مجددا"));
  // If the shaper returned its input unchanged, the check above would also pass for unshaped text;
  // this one rules that out.
  EXPECT_NE(arabic.retry, "حاول مجددا");
  // The maintenance text stays English even though `rightToLeft` is set for the whole group.
  EXPECT_EQ(arabic.maintenance, "Under maintenance, please come back later");
}

}  // namespace
}  // namespace game
