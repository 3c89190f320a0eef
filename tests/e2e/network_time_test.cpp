// The network-time read against the reference server's time page, and its failure when it is gone.
#include <gtest/gtest.h>

#include "engine/platform/local_clock.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/network_time.h"
#include "tests/e2e/support/online_game.h"

namespace e2e {
namespace {

TEST(NetworkTimeTest, ReadsTheDateHeaderAsLocalTimeAndFailsClearlyWhenTheServerIsGone) {
  TempFolder serverData("server"), appData("app");
  ReferenceServer server(serverData.path());
  GameRun game(appData.path(), server.url());
  const auto now = engine::LocalClock::LocalNow();
  const auto read = game::GetNistTime();
  EXPECT_LE(std::chrono::abs(read - now), std::chrono::seconds(5));
  server.Stop();
  EXPECT_THROW(game::GetNistTime(), game::NetworkTimeError);
}

}  // namespace
}  // namespace e2e
