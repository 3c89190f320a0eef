// The network-time read against the reference server's time page, and its failure when it is gone.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/platform/local_clock.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/network_time.h"
#include "tests/e2e/support/online_game.h"
#include "tests/support/serve_in_background.h"

namespace e2e {
namespace {

using namespace std::chrono;

TEST(NetworkTimeTest, ReadsTheDateHeaderAsLocalTimeAndFailsClearlyWhenTheServerIsGone) {
  TempFolder serverData("server"), appData("app");
  ReferenceServer server(serverData.path());
  GameRun game(appData.path(), server.url());
  const auto now = engine::LocalClock::LocalNow();
  const auto read = game::GetNistTime();
  EXPECT_LE(std::chrono::abs(read - now), std::chrono::seconds(5));
  server.server().Context().operatorSettings.SetTimeFailure(true);  // a 500 page without a Date
  EXPECT_THROW(game::GetNistTime(), game::NetworkTimeError);
  server.Stop();
  EXPECT_THROW(game::GetNistTime(), game::NetworkTimeError);
}

// A page in front of the time source may answer "not found" or "unavailable" and still say the time.
TEST(NetworkTimeTest, AnErrorPageWithADateStillGivesTheTime) {
  for (const int status : {404, 503}) {
    SCOPED_TRACE(status);
    httplib::Server page;
    page.Get("/time", [status](const httplib::Request&, httplib::Response& response) {
      response.status = status;
      response.set_header("Date", "Tue, 05 Mar 2024 14:07:09 GMT");
      response.set_content("gone", "text/plain");
    });
    const int port = page.bind_to_any_port("127.0.0.1");
    std::thread serving = test_support::ServeInBackground(page);
    {
      TempFolder appData("app");
      GameRun game(appData.path(), "http://127.0.0.1:" + std::to_string(port));
      EXPECT_EQ(game::GetNistTime(),
                engine::LocalClock::ToLocal(sys_days{2024y / March / 5} + 14h + 7min + 9s));
    }
    page.stop();
    serving.join();
  }
}

}  // namespace
}  // namespace e2e
