// In memory on purpose: limits reset with the server, and nothing about them needs to persist. Keys whose
// last use left the window are swept once a window; a flood of new keys evicts the least recent half.
#include "server/lib/rate_limiter.h"

#include <algorithm>

namespace server {
namespace {

std::string KeyOf(std::string_view clientAddress, std::string_view name) {
  std::string key(clientAddress.substr(0, RateLimiter::kKeptClientBytes));
  key += '\n';
  key += name.substr(0, RateLimiter::kKeptNameBytes);
  return key;
}

}  // namespace

bool RateLimiter::Allow(std::string_view clientAddress, std::string_view name, std::int64_t now) {
  std::lock_guard lock(mutex_);
  DropExpired(now);
  std::string key = KeyOf(clientAddress, name);
  auto found = uses_.find(key);
  if (found == uses_.end()) {
    if (uses_.size() >= maxKeys_) DropOldestHalf();
    found = uses_.emplace(std::move(key), std::vector<std::int64_t>{}).first;
  }
  std::vector<std::int64_t>& times = found->second;
  std::erase_if(times, [&](std::int64_t time) { return time <= now - window_; });
  if (static_cast<int>(times.size()) >= limit_) return false;
  times.push_back(now);
  return true;
}

void RateLimiter::DropExpired(std::int64_t now) {
  if (now < nextSweep_) return;
  nextSweep_ = now + window_;
  std::erase_if(
      uses_, [&](const auto& entry) { return entry.second.empty() || entry.second.back() <= now - window_; });
}

void RateLimiter::DropOldestHalf() {
  std::vector<std::int64_t> lastUses;
  lastUses.reserve(uses_.size());
  for (const auto& [key, times] : uses_) lastUses.push_back(times.empty() ? 0 : times.back());
  auto middle = lastUses.begin() + static_cast<std::ptrdiff_t>(lastUses.size() / 2);
  std::nth_element(lastUses.begin(), middle, lastUses.end());
  const std::int64_t cut = *middle;
  std::erase_if(uses_, [&](const auto& entry) { return entry.second.empty() || entry.second.back() <= cut; });
}

std::size_t RateLimiter::KeyCount() {
  std::lock_guard lock(mutex_);
  return uses_.size();
}

std::size_t RateLimiter::HeldBytes() {
  std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  for (const auto& [key, times] : uses_) bytes += key.capacity() + times.capacity() * sizeof(std::int64_t);
  return bytes;
}

}  // namespace server
