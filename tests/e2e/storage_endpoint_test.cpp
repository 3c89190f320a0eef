// The reference server serves the built content to the game's HTTP client over loopback.
#include <gtest/gtest.h>

#include "engine/net/http_await.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "tests/e2e/support/online_game.h"

namespace e2e {
namespace {

TEST(StorageEndpointTest, TheVersionRecordIsServed) {
  TempFolder serverData("server"), appData("app");
  ReferenceServer server(serverData.path());
  GameRun game(appData.path(), server.url());
  engine::HttpReply reply;
  bool done = false;
  game::GameServices::Http().Send(
      engine::HttpRequest::Get(game::GameSettings::StorageEndpoint() + "/Android33/bundleversionAndroid"),
      [&](const engine::HttpReply& r) {
        reply = r;
        done = true;
      });
  ASSERT_TRUE(game.RunUntil([&] { return done; }, 5));
  EXPECT_TRUE(reply.Ok());
  EXPECT_FALSE(reply.body.empty());
}

}  // namespace
}  // namespace e2e
