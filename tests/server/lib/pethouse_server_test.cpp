// Starting and stopping the in-process server, including a stop that comes before it runs.
#include "server/lib/pethouse_server.h"

#include <gtest/gtest.h>

#include <thread>

#include "server/lib/server_fixture.h"
#include "server/raw_connection.h"

namespace server::testing {
namespace {

// Starts servers on temporary folders to check how Bind, Run and Stop behave in unusual orders.
// Bind returns the port it took, Run blocks its thread, and Stop must work before, during or after
// the start of Run.
ServerOptions OptionsIn(const TempFolder& folder) {
  ServerOptions options;
  options.dataDir = folder.Path() / "db";
  options.secrets = kTestSecrets;
  return options;
}

TEST(PetHouseServerTest, AStopBeforeOrRightAfterTheStartNeverHangs) {
  TempFolder folder;
  for (int round = 0; round < 20; ++round) {
    PetHouseServer pethouse(OptionsIn(folder));
    ASSERT_GT(pethouse.Bind(), 0);
    // Even rounds stop before the thread exists and again after; odd rounds let a single stop race
    // with Run. A lost stop would leave join waiting forever.
    if (round % 2 == 0) pethouse.Stop();
    std::thread runner([&] { pethouse.Run(); });
    pethouse.Stop();
    runner.join();
  }
}

TEST(PetHouseServerTest, AServerStoppedBeforeItRanNoLongerListens) {
  TempFolder folder;
  PetHouseServer pethouse(OptionsIn(folder));
  const int port = pethouse.Bind();
  pethouse.Stop();
  RawConnection connection(port);
  EXPECT_FALSE(connection.Connected()) << "connections would wait in the queue, never answered";
}

TEST(PetHouseServerTest, ABusyPortIsAClearError) {
  TempFolder folder;
  PetHouseServer first(OptionsIn(folder));
  ServerOptions options = OptionsIn(folder);
  // The first server still holds this port when the second asks for it.
  options.port = first.Bind();
  PetHouseServer second(options);
  EXPECT_THROW(second.Bind(), std::runtime_error);
}

}  // namespace
}  // namespace server::testing
