// Lenient and strict readers of numbers and booleans.
#include "engine/text/number_parse.h"

#include <gtest/gtest.h>

#include <clocale>

namespace engine::text {
namespace {

// Checks number and boolean readers in two forms: the strict ones give an empty optional for bad
// text, the OrZero ones give 0. Blanks around integers and booleans are accepted.
TEST(NumberParse, IntegersLenientlyFallBackToZero) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  const Case cases[] = {{"7", 7},
                        {"-12", -12},
                        {"+5", 5},
                        {" 42 ", 42},
                        {"", std::nullopt},
                        {"na", std::nullopt},
                        {"1.5", std::nullopt},
                        {"12a", std::nullopt},
                        {"2147483647", 2147483647},
                        {"2147483648", std::nullopt},
                        {"+-1", std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
    // One table serves both readers: 2147483648, one past the largest int, is nullopt above and 0
    // here.
    EXPECT_EQ(ParseIntOrZero(c.text), c.value.value_or(0)) << c.text;
  }
}

TEST(NumberParse, BooleansAreTrueOrFalseInAnyCase) {
  EXPECT_EQ(ParseBool("True"), true);
  EXPECT_EQ(ParseBool("FALSE"), false);
  EXPECT_EQ(ParseBool(" true "), true);
  for (const char* bad : {"1", "0", "yes", "", "Truee"}) EXPECT_EQ(ParseBool(bad), std::nullopt) << bad;
}

TEST(NumberParse, DecimalsUseThePointWhateverTheLocale) {
  // With a German locale, locale-aware parsing would take the comma as decimal sign and stop at
  // the point.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may be missing; from_chars ignores it anyway
  EXPECT_EQ(ParseDecimal("102.0"), 102.0);
  EXPECT_EQ(ParseDecimal("-0.25"), -0.25);
  EXPECT_EQ(ParseDecimal("1e3"), 1000.0);
  EXPECT_EQ(ParseDecimal("3"), 3.0);
  // "inf" and "nan" are refused although from_chars itself can read them.
  for (const char* bad : {"1,5", "", "abc", "inf", "nan", "1.2.3"})
    EXPECT_EQ(ParseDecimal(bad), std::nullopt) << bad;
  EXPECT_EQ(ParseDecimalOrZero("x"), 0.0);
  // The locale is process-wide, so it is put back for later tests.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace engine::text
