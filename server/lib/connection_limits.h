// How much one request may send, how long it may take, and how many connections and requests are held at
// once. Tests lower the times to see the rules act within a second.
#pragma once

#include <chrono>
#include <cstddef>

namespace server {

// The save uploads carry a save text of 8 MiB with the fields around it: the largest body of all.
inline constexpr std::size_t kSaveBodyBytes = (8u << 20) + (64u << 10);
inline constexpr std::size_t kMaxRequestBodyBytes = kSaveBodyBytes;
// Every other form carries a few names, digests and device identifiers.
inline constexpr std::size_t kFormBodyBytes = 4u << 10;

struct ConnectionLimits {
  std::chrono::milliseconds requestDeadline{30000};  // from a request's first byte to its reply's last
  std::chrono::milliseconds headDeadline{5000};      // from a request's first byte to the end of its head
  std::chrono::milliseconds idleTimeout{5000};       // a connection that sends nothing this long is closed
  // After the grace that follows its head, a body must arrive at least this fast on average.
  std::chrono::milliseconds bodyGrace{2000};
  std::size_t minBodyBytesPerSecond = 16u << 10;
  std::size_t maxWorkers = 1024;            // requests served at once; more wait for a turn
  std::size_t maxConnections = 8192;        // connections held, idle ones included; more are closed at once
  std::size_t bodyMemoryBytes = 64u << 20;  // large bodies read at once hold at most this much together
};

}  // namespace server
