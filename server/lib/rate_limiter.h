// Caps how often one client address may use one name within a sliding window, in bounded memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace server {

class RateLimiter {
 public:
  // Names are cut to this many bytes before they are kept: no account name comes near it.
  static constexpr std::size_t kKeptNameBytes = 64;
  // The client is an address, with the device or session that counts apart.
  static constexpr std::size_t kKeptClientBytes = 128;

  RateLimiter(int limit, std::int64_t windowSeconds, std::size_t maxKeys = 100000)
      : limit_(limit), window_(windowSeconds), maxKeys_(maxKeys) {}

  // Counts this use and returns false when the client already used the name `limit` times in the
  // window; another client is not affected.
  bool Allow(std::string_view clientAddress, std::string_view name, std::int64_t now);

  // What is held, for tests of the bounds.
  std::size_t KeyCount();
  std::size_t HeldBytes();

 private:
  void DropExpired(std::int64_t now);
  void DropOldestHalf();

  const int limit_;
  const std::int64_t window_;
  const std::size_t maxKeys_;
  std::mutex mutex_;
  std::int64_t nextSweep_ = 0;
  std::unordered_map<std::string, std::vector<std::int64_t>> uses_;  // times in order, at most `limit_`
};

}  // namespace server
