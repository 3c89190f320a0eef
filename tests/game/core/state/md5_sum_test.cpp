// The password digest: lower-case hex of MD5 over the UTF-8 bytes.
#include "game/core/state/md5_sum.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Md5Sum, HashesUtf8BytesIntoThirtyTwoLowerCaseDigits) {
  EXPECT_EQ(Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Non-ASCII text hashes its UTF-8 bytes, not '?' in their place.
  EXPECT_NE(Md5Sum("contraseña"), Md5Sum("contrase?a"));
  EXPECT_EQ(Md5Sum("contraseña").size(), 32u);
}

}  // namespace
}  // namespace game
