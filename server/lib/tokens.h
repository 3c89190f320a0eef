// One-time tokens of the handshake: random, bound to one account name, single use and short-lived.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/lib/database.h"

namespace server {

inline constexpr std::int64_t kTokenLifetimeSeconds = 120;

class TokenStore {
 public:
  explicit TokenStore(Database& db) : db_(db) {}

  // 32 characters of [A-Za-z0-9] for the lower-case name.
  std::string Issue(std::string_view name, std::int64_t now);

  // Spends the token whatever the outcome; true only when it was unused, unexpired and issued to this
  // name (compared in lower case).
  bool Consume(std::string_view token, std::string_view name, std::int64_t now);

 private:
  Database& db_;
};

}  // namespace server
