// In memory on purpose: limits reset with the server, and nothing about them needs to persist.
#include "server/lib/rate_limiter.h"

namespace server {

bool RateLimiter::Allow(std::string_view key, std::int64_t now) {
  std::lock_guard lock(mutex_);
  if (uses_.size() > 10000) {
    std::erase_if(uses_, [&](const auto& entry) {
      return entry.second.empty() || entry.second.back() <= now - window_;
    });
  }
  auto found = uses_.find(key);
  if (found == uses_.end()) found = uses_.emplace(std::string(key), std::deque<std::int64_t>{}).first;
  std::deque<std::int64_t>& times = found->second;
  while (!times.empty() && times.front() <= now - window_) times.pop_front();
  if (static_cast<int>(times.size()) >= limit_) return false;
  times.push_back(now);
  return true;
}

}  // namespace server
