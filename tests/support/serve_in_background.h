// Runs an httplib server on its own thread and returns once it accepts.
// Stopping a server whose loop has not started yet does nothing, and its thread then never ends.
#pragma once

#include <httplib.h>

#include <chrono>
#include <thread>

namespace test_support {

template <typename Server>
std::thread ServeInBackground(Server& server) {
  std::thread thread([&server] { server.listen_after_bind(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!server.is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return thread;
}

}  // namespace test_support
