// Which names the server lets a player create.
#include "server/lib/user_names.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// Checks the name rule and the lowering helper on fixed samples; the lengths sit on the bounds, so
// 3 and 20 characters pass while 2 and 21 fail.
TEST(UserNamesTest, OnlySafeLowerCaseNamesAreAllowed) {
  for (const char* good : {"abc", "guest12345678", "snow_cat", "a1_", "abcdefghijklmnopqrst"}) {
    EXPECT_TRUE(IsAllowedNewName(good)) << good;
  }
  for (const char* bad : {"", "ab", "Abc", "tobble", "a b", "a|b", "a;b", "id:x", "abcdefghijklmnopqrstu",
                          "\xC3\xB1oo", "a-b"}) {
    EXPECT_FALSE(IsAllowedNewName(bad)) << bad;
  }
}

TEST(UserNamesTest, LowersOnlyAsciiLetters) {
  // The two bytes after 9 are UTF-8 for an accented capital and must stay unchanged.
  EXPECT_EQ(LowerAscii("AbC_9\xC3\x91"), "abc_9\xC3\x91");
}

}  // namespace
}  // namespace server
