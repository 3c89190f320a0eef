// One-time tokens of the handshake: random, bound to one account name and the session that asked, single
// use and short-lived.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/lib/database.h"

namespace server {

inline constexpr std::int64_t kTokenLifetimeSeconds = 120;

class TokenStore {
 public:
  explicit TokenStore(Database& db) : db_(db) {}

  // 32 characters of [A-Za-z0-9] for the lower-case name, issued to the log-in session `session`.
  std::string Issue(std::string_view name, std::string_view session, std::int64_t now);

  // Spends the token whatever the outcome; true only when it was unexpired and issued to this name
  // (compared in lower case) and, when `session` is given, to that session.
  bool Consume(std::string_view token, std::string_view name, std::int64_t now,
               std::optional<std::string_view> session = std::nullopt);

  // Spends every token issued to the session (its log-out).
  void RevokeSession(std::string_view session);

  // Tokens not yet spent, expired ones included until the next sweep.
  std::int64_t Held() const;

 private:
  bool SweepIsDue(std::int64_t now);

  Database& db_;
  std::atomic<std::int64_t> nextSweep_{0};
};

}  // namespace server
