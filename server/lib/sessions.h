// Log-in sessions: a random cookie opened by a log-in or a sign-up, so a token is handed only to the
// device that logged in as that account. A session remembers the revision of the save it last saw, so a
// device that never saw a newer save cannot overwrite it.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/lib/database.h"

namespace server {

inline constexpr std::string_view kSessionCookieName = "phsession";
// The cookie outlives app restarts: a returning player enters from the device's save without a log-in.
inline constexpr std::int64_t kSessionLifetimeSeconds = 365LL * 24 * 3600;
struct Session {
  std::string account;
  std::int64_t saveRevision = 0;  // the account's save revision this session last saw or stored
};

class SessionStore {
 public:
  explicit SessionStore(Database& db) : db_(db) {}

  // A new session of the lower-case account name that has seen the save of `saveRevision` (0: none);
  // its id is the cookie's value.
  std::string Open(std::string_view account, std::string_view device, std::int64_t saveRevision,
                   std::int64_t now);
  // An unexpired session; none for an unknown or empty id.
  std::optional<Session> Find(std::string_view id, std::int64_t now) const;
  // The account of an unexpired session; none for an unknown or empty id.
  std::optional<std::string> AccountOf(std::string_view id, std::int64_t now) const {
    std::optional<Session> session = Find(id, now);
    if (!session) return std::nullopt;
    return std::move(session->account);
  }
  void SawSave(std::string_view id, std::int64_t revision);
  void Close(std::string_view id);

 private:
  Database& db_;
  std::atomic<std::int64_t> nextSweep_{0};
};

// The session id of a request's "Cookie" header; empty without one.
std::string SessionIdFromCookies(std::string_view cookieHeader);
// The "Set-Cookie" value that hands the session to the client.
std::string SessionCookie(std::string_view id);

}  // namespace server
