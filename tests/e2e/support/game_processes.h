// The processes of a road played by several game processes: the reference server in a forked child of
// its own, and each player's leg in another. A process with threads is never forked, so each child builds
// its threads (the server's, the game's HTTP and audio) after the fork, and the test process has none.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "server/lib/clock.h"
#include "server/lib/server_context.h"
#include "tests/e2e/support/online_game.h"

namespace e2e {

// Runs `body` in a forked child, its gtest messages in the shared output as they happen; the child exits
// 0 when `body` returned true and no assertion failed in it. The child's id, or -1.
pid_t ForkChild(const std::function<bool()>& body);
// Waits for the child: "" when it exited 0, else how it ended.
std::string ChildEnd(pid_t pid);

// The reference server in a forked child on a free loopback port, serving the built storage from its own
// data folder on `clock`'s time until this ends; `prepare` runs in the child on the stores before it
// answers anyone.
class ServerChild {
 public:
  explicit ServerChild(std::filesystem::path dataDir, server::Clock clock = server::SystemSeconds,
                       const std::function<void(server::ServerContext&)>& prepare = {});
  ~ServerChild();
  ServerChild(const ServerChild&) = delete;
  ServerChild& operator=(const ServerChild&) = delete;

  // Empty when the server did not start.
  const std::string& url() const { return server_.url; }
  const ServerElsewhere& elsewhere() const { return server_; }
  pid_t pid() const { return pid_; }

 private:
  ServerElsewhere server_;
  pid_t pid_ = -1;
};

}  // namespace e2e
