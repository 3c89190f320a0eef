// Client values in log lines: one line each, readable, short.
#include "server/lib/log_text.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// Runs client values through LogText and compares the escaped text. Backslashes are doubled, so a
// typed backslash and n cannot be mistaken for an escaped line break, while UTF-8 letters pass
// unchanged.
TEST(LogTextTest, EscapesWhatCouldBreakALine) {
  struct Case {
    std::string value;
    std::string logged;
  };
  for (const Case& c : {Case{"kim", "kim"}, Case{"a\nb", "a\\nb"},
                        Case{"a\r\nwarning: x", "a\\r\\nwarning: x"}, Case{"tab\there", "tab\\there"},
                        Case{"back\\slash", "back\\\\slash"}, Case{std::string("nul\0x", 5), "nul\\x00x"},
                        Case{"\x1b[31m", "\\x1b[31m"}, Case{"ba\xC3\xB1o", "ba\xC3\xB1o"}}) {
    EXPECT_EQ(LogText(c.value), c.logged);
  }
}

TEST(LogTextTest, LongValuesAreCutAndTheirSizeNamed) {
  // 4 << 20 is 4194304 bytes, of which four are kept. A value of exactly the limit stays whole.
  EXPECT_EQ(LogText(std::string(4 << 20, 'n'), 4), "nnnn...(4194304 bytes)");
  EXPECT_EQ(LogText("abcd", 4), "abcd");
}

}  // namespace
}  // namespace server
