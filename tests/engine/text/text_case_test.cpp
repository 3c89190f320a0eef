// Invariant case mapping and case-insensitive ordinal search.
#include "engine/text/text_case.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

// Checks case mapping over several scripts and a search that ignores case, both independent of the
// user's locale. Scripts without case pass through unchanged.
TEST(TextCase, LowerCaseIsInvariant) {
  EXPECT_EQ(ToLowerInvariant("AnaPET_01"), "anapet_01");
  EXPECT_EQ(ToLowerInvariant("ÁÉÍÓÚÑÜ ÀÇ"), "áéíóúñü àç");
  EXPECT_EQ(ToLowerInvariant("ŁĄŚŽ ΑΒΓ ДОМ Ёж"), "łąśž αβγ дом ёж");
  EXPECT_EQ(ToLowerInvariant("İI"), "ii") << "no Turkish dotless i";
  EXPECT_EQ(ToLowerInvariant("名字 مرحبا"), "名字 مرحبا");
  // The ß stays, as its capital form "SS" would be two letters.
  EXPECT_EQ(ToUpperInvariant("straße ñ"), "STRAßE Ñ");
}

TEST(TextCase, ContainsIgnoresCase) {
  struct Case {
    const char* haystack;
    const char* needle;
    bool found;
  };
  const Case cases[] = {
      {"My Fancy Shirt", "fancy", true},
      {"My Fancy Shirt", "FANCY SH", true},
      {"Señor", "SEÑ", true},
      {"abc", "", true},
      {"", "a", false},
      {"abc", "abcd", false},
      {"Gato", "perro", false},
  };
  // An empty needle is found.
  for (const Case& c : cases) EXPECT_EQ(ContainsIgnoreCase(c.haystack, c.needle), c.found) << c.haystack;
}

}  // namespace
}  // namespace engine::text
