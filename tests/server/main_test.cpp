// The pethouse-server program as the play command and the end-to-end tests start it.
#include <gtest/gtest.h>
#include <httplib.h>

#include "server/lib/server_fixture.h"
#include "server/server_process.h"

namespace server::testing {
namespace {

// Starts the real program as a child process, talks to it over HTTP and judges it by its replies,
// its exit codes and what it prints. Each run gets its own temporary folder, and the port comes
// from the line the program prints at start, so no fixed port is needed.
TEST(ServerProgramTest, PrintsOneLineServesAndStopsCleanlyOnSignals) {
  for (int signal : {SIGTERM, SIGINT}) {
    TempFolder folder;
    ServerProcess process;
    const std::optional<int> port = process.StartOnFreePort(folder.Path() / "db");
    ASSERT_TRUE(port);
    httplib::Result reply = httplib::Client("127.0.0.1", *port).Get("/pets/gameVersion2");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "102.0");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "db" / "pethouse.db"));
    // Stop gives -1 for a process the signal itself killed, so 0 shows that the program handled
    // the signal and exited normally.
    EXPECT_EQ(process.Stop(signal), 0);
    // The later output is collected while Stop waits for the end, so it can be checked only after
    // it.
    EXPECT_EQ(process.LaterOutput(), "");
  }
}

TEST(ServerProgramTest, AdminChangesTheRunningProgram) {
  TempFolder folder;
  ServerProcess process;
  const std::optional<int> port = process.StartOnFreePort(folder.Path() / "db");
  ASSERT_TRUE(port);
  EXPECT_EQ(ServerProcess::Admin(folder.Path() / "db", {"game-version", "120.0"}), 0);
  EXPECT_EQ(httplib::Client("127.0.0.1", *port).Get("/pets/gameVersion2")->body, "120.0");
  EXPECT_EQ(ServerProcess::Admin(folder.Path() / "db", {"no-such-command"}), 2);
}

TEST(ServerProgramTest, BadArgumentsAndMissingSettingsFail) {
  TempFolder folder;
  const std::vector<std::vector<std::string>> cases = {
      {"--port", "0"},
      {"--data", folder.Path().string(), "--settings", (folder.Path() / "none.json").string()}};
  for (const auto& args : cases) {
    ServerProcess process;
    EXPECT_FALSE(process.Start(args));
    EXPECT_NE(process.Wait(), 0);
  }
}

}  // namespace
}  // namespace server::testing
