// How much one request may send, how long it may take, and how many connections are served at once.
#pragma once

#include <chrono>
#include <cstddef>

namespace server {

// Bodies up to this size are read: a save text of 8 MiB with the fields around it.
inline constexpr std::size_t kMaxRequestBodyBytes = (8u << 20) + (64u << 10);

struct ConnectionLimits {
  std::chrono::milliseconds requestDeadline{30000};  // from a request's first byte to its reply's last
  std::size_t maxWorkers = 1024;                     // connections served at once; more wait for a turn
};

}  // namespace server
