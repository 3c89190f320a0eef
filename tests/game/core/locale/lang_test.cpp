// The localisation table: language elements, missing keys and languages, Arabic display form.
#include "game/core/locale/lang.h"
#include "game/registry/game_start.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "game/core/locale/current_language.h"

namespace game {
namespace {

// The key n stands in two languages, and its digits let the Arabic test see whether a text was
// shaped.
constexpr const char* kXml = R"(<root>
  <English><t name="label_credits">Credits</t><t name="">empty key</t><t name="n">Level 12</t></English>
  <Arabic><t name="n">المستوى 12</t></Arabic>
  <Italiano><t name="label_credits">Crediti</t></Italiano>
</root>)";

// The current language is global and decides how getString answers, so the run state is reset on
// both sides of each test.
class LangTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRunState(); }
  void TearDown() override { ResetRunState(); }
};

TEST_F(LangTest, LoadsOneLanguageAndLooksTextsUp) {
  Lang lang(kXml, "English");
  EXPECT_EQ(lang.getString("label_credits"), "Credits");
  EXPECT_EQ(lang.getString(""), "empty key");  // an empty key is a key
  EXPECT_EQ(lang.getString("label_credits"), lang.getString("label_credits"));
  // Loading another language into the same object replaces the texts: the key that gave Credits
  // now gives Crediti.
  lang.setLanguage(kXml, "Italiano");
  EXPECT_EQ(lang.getString("label_credits"), "Crediti");
}

TEST_F(LangTest, MissingLanguageOrKeyGivesEmptyTextsAndIsLogged) {
  engine::LogCapture log;
  Lang lang(kXml, "italiano");  // case matters
  EXPECT_TRUE(lang.strings().empty());
  EXPECT_TRUE(log.Contains("The specified language does not exist: italiano"));
  EXPECT_EQ(lang.getString("label_credits"), "");
  // The second miss gives an empty text again but adds no log line, hence the count of 1 below.
  EXPECT_EQ(lang.getString("label_credits"), "");
  EXPECT_EQ(log.Count("The specified string does not exist: label_credits"), 1);
}

TEST_F(LangTest, ANodeThatIsNotATextOrARepeatedKeyStopsTheLoadingKeepingEarlierEntries) {
  engine::LogCapture log;
  // The XML comment between the two texts is the node that ends the loading: a was read before it
  // and stays, b comes after it and is never reached.
  Lang comment("<r><English><t name='a'>A</t><!-- x --><t name='b'>B</t></English></r>", "English");
  EXPECT_EQ(comment.getString("a"), "A");
  EXPECT_EQ(comment.getString("b"), "");
  // The first value of a repeated key wins, and the loading ends there, so c is lost although
  // nothing is wrong with it.
  Lang repeated("<r><English><t name='a'>A</t><t name='a'>A2</t><t name='c'>C</t></English></r>", "English");
  EXPECT_EQ(repeated.getString("a"), "A");
  EXPECT_EQ(repeated.getString("c"), "");
}

TEST_F(LangTest, ArabicIsShapedWhenTheCurrentLanguageIsArabic) {
  Lang lang(kXml, "Arabic");
  // The table holds the text as written in the file. Shaping happens on lookup and follows
  // CurrentLanguage, not the language the table was loaded with, so the same object gives both
  // forms below.
  const std::string logical = lang.strings().at("n");
  CurrentLanguage::Set("English");
  EXPECT_EQ(lang.getString("n"), logical);
  CurrentLanguage::Set("Arabic");
  const std::string shaped = lang.getString("n");
  EXPECT_NE(shaped, logical);
  // The digits keep their order: 12 becomes U+0661 followed by U+0662.
  EXPECT_NE(shaped.find("\u0661\u0662"), std::string::npos);  // digits in Arabic-Indic form
  EXPECT_EQ(shaped.find("12"), std::string::npos);
}

TEST_F(LangTest, TheShippedFileHasEveryLanguage) {
  // If the file cannot be opened the text stays empty, and the check below then fails for each
  // language by name.
  std::ifstream file(std::string(PETHOUSE_SOURCE_DIR) + "/content/lang/lang.xml");
  std::stringstream text;
  text << file.rdbuf();
  for (const char* name : {"Spanish", "English", "French", "Italiano", "Indonesian", "Arabic",
                           "SimplifiedChinese", "TraditionalChinese"}) {
    Lang lang(text.str(), name);
    EXPECT_FALSE(lang.getString("label_credits").empty()) << name;
  }
}

}  // namespace
}  // namespace game
