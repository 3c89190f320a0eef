// The version comparison of the update test.
#include "game/online/account/player_ban.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Pairs a server version with the game's own: equal or smaller gives false, "soon" gives false
// against 102.0, and "1" wins over text that is no number.
TEST(PlayerBan, OnlyAGreaterServerVersionAsksForAnUpdate) {
  EXPECT_TRUE(PlayerBan::IsNewerVersion("103", "102.0"));
  EXPECT_TRUE(PlayerBan::IsNewerVersion("102.1", "102.0"));
  EXPECT_FALSE(PlayerBan::IsNewerVersion("102.0", "102.0"));
  EXPECT_FALSE(PlayerBan::IsNewerVersion("101.9", "102.0"));
  EXPECT_FALSE(PlayerBan::IsNewerVersion("soon", "102.0"));
  EXPECT_TRUE(PlayerBan::IsNewerVersion("1", "not a number"));
}

}  // namespace
}  // namespace game
