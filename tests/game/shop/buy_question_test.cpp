// The buy panel's question and currency words, and the sell panel's question, in each language: colour
// tags around the quantity, the price and the name, none in Arabic, which is shaped for display.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/arabic_shaper.h"
#include "game/shop/buy_question.h"

namespace game {
namespace {

// Checks the exact wording that the question builders return for a language, a quantity, a name
// and a total. The buy question takes its currency word from CurrencyWord, while the sell question
// has coins built in. Whole strings are compared, so spaces inside the tags and doubled spaces
// count. Both builders print the total as given: 3 pieces with 960 read 960, and the multiplying
// is left to the caller. An unknown language gives an empty optional, not English text.
TEST(BuyQuestion, EachLanguageAsksForTheQuantityNameAndTotal) {
  struct Case {
    const char* language;
    bool starCoins;
    std::string expected;
  };
  const Case cases[] = {
      {"English", false,
       "Do you want to buy <color=#e84a5f>3 </color><color=#00a0b0>Ocean Lamp</color> for "
       "<color=#e84a5f>960</color> coins?"},
      {"Spanish", true,
       "¿Quieres comprar <color=#e84a5f>3 </color><color=#00a0b0>Ocean Lamp</color> por "
       "<color=#e84a5f>960</color> monedas estrella?"},
      {"French", false,
       "Veux-tu acheter <color=#e84a5f>3 </color><color=#00a0b0>Ocean Lamp</color> pour "
       "<color=#e84a5f>960</color> pièces?"},
      {"Italiano", true,
       "Vuoi comprare <color=#e84a5f>3 </color><color=#00a0b0>Ocean Lamp</color> per "
       "<color=#e84a5f>960</color> monete stella?"},
      {"Indonesian", false,
       "Apakah kamu ingin membeli <color=#e84a5f>3 </color><color=#00a0b0>Ocean Lamp</color> seharga  "
       "<color=#e84a5f>960</color> koin?"},
      {"SimplifiedChinese", false,
       "你想购买 <color=#e84a5f>3 个 </color><color=#00a0b0>Ocean Lamp</color> 并花费 "
       "<color=#e84a5f>960</color> 金币吗？"},
      {"TraditionalChinese", true,
       "你想購買 <color=#e84a5f>3 個  </color><color=#00a0b0>Ocean Lamp</color> 並花費 "
       "<color=#e84a5f>960</color> 星幣嗎？"},
      {"Arabic", false, engine::text::ShapeArabic("اتريد ان تشتري  3 Ocean Lamp مقابل  960  من النقود ؟")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const std::optional<std::string> word = CurrencyWord(c.language, c.starCoins);
    // The word is dereferenced on the next line, so a language without one has to stop the test
    // here.
    ASSERT_TRUE(word);
    EXPECT_EQ(BuyQuestion(c.language, 3, "Ocean Lamp", 960, *word), c.expected);
  }
  // Searches the finished text itself for tags, whatever the shaper made of the expected string
  // above.
  const std::string arabic = *BuyQuestion("Arabic", 3, "Ocean Lamp", 960, *CurrencyWord("Arabic", false));
  EXPECT_EQ(arabic.find('<'), std::string::npos);
  // A language with no built-in texts leaves the question and the word as they were.
  EXPECT_FALSE(BuyQuestion("Klingon", 1, "Lamp", 1, "coins"));
  // The star coin word is missing as well, so a caller has to test the result before using it.
  EXPECT_FALSE(CurrencyWord("Klingon", true));
}

// The sell question names the units, the item (its markup shown as typed) and the coin total.
TEST(SellQuestion, EachLanguageAsksForTheUnitsNameAndTotal) {
  // Only the name and the total are coloured here; the units stay plain, unlike in the buy
  // question. The Arabic row has no tags at all.
  const std::pair<const char*, std::string> cases[] = {
      {"English",
       "Do you want to sell 3 <color=#00a0b0>Mint Bed</color> for <color=#e84a5f>99</color> coins? "},
      {"Spanish",
       "¿Quieres vender 3 <color=#00a0b0>Mint Bed</color> a cambio de <color=#e84a5f>99</color> monedas? "},
      {"French", "Veux-tu vendre 3 <color=#00a0b0>Mint Bed</color> pour <color=#e84a5f>99</color> pièces? "},
      {"Italiano", "Vuoi vendere 3 <color=#00a0b0>Mint Bed</color> per <color=#e84a5f>99</color> monete? "},
      {"Indonesian",
       "Apakah kamu ingin menjual  3 <color=#00a0b0>Mint Bed</color> seharga <color=#e84a5f>99</color>  "
       "koin? "},
      {"SimplifiedChinese",
       "你想出售 3 个 <color=#00a0b0>Mint Bed</color> 并获得 <color=#e84a5f>99</color> 金币吗？ "},
      {"TraditionalChinese",
       "你想出售 3 個 <color=#00a0b0>Mint Bed</color> 並獲得 <color=#e84a5f>99</color>  金幣嗎？ "},
      {"Arabic", engine::text::ShapeArabic("اتريد ان تبيع 3 Mint Bed  مقابل  99  من النقود؟ ")},
  };
  // The optional is compared directly with the string, so an empty one is reported as a mismatch
  // for that language instead of being dereferenced.
  for (const auto& [language, expected] : cases)
    EXPECT_EQ(SellQuestion(language, 3, "Mint Bed", 99), expected) << language;
  // Each "<" of the name is wrapped in noparse and the ">" is left alone, which is enough to keep
  // a tag from forming: "<b>Bed</b>" has two such signs and gets two wraps. A total of 0 is still
  // printed.
  EXPECT_EQ(
      *SellQuestion("English", 1, "<b>Bed</b>", 0),
      "Do you want to sell 1 <color=#00a0b0><noparse><</noparse>b>Bed<noparse><</noparse>/b></color> for "
      "<color=#e84a5f>0</color> coins? ");
  EXPECT_FALSE(SellQuestion("Klingon", 1, "Bed", 1));
}

}  // namespace
}  // namespace game
