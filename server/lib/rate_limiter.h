// Caps how often one key (a path and an account name) may be used within a sliding window.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace server {

class RateLimiter {
 public:
  RateLimiter(int limit, std::int64_t windowSeconds) : limit_(limit), window_(windowSeconds) {}

  // Counts this use and returns false when the key already had `limit` uses in the window.
  bool Allow(std::string_view key, std::int64_t now);

 private:
  int limit_;
  std::int64_t window_;
  std::mutex mutex_;
  std::map<std::string, std::deque<std::int64_t>, std::less<>> uses_;
};

}  // namespace server
