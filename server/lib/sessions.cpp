// Session ids are as unguessable as tokens; the cookie is scoped to the game's paths.
#include "server/lib/sessions.h"

#include "server/lib/random_text.h"
#include "server/lib/user_names.h"

namespace server {

// Keeps log-in sessions as database rows and carries their ids to and from the client in a cookie.
// Open inserts a row under a random id, SessionCookie hands that id out, and SessionIdFromCookies
// takes it from a later request's header for Find, SawSave or Close. Age counts from opened_at
// alone, so using a session does not prolong it.
std::string SessionStore::Open(std::string_view account, std::string_view device, std::int64_t saveRevision,
                               std::int64_t now) {
  std::string id = RandomText(kLettersAndDigits, 40);
  std::int64_t due = nextSweep_.load();
  // Of several threads that read the same due time, one wins the exchange and sweeps. nextSweep_
  // starts at 0, so the first Open sweeps too.
  const bool sweep = now >= due && nextSweep_.compare_exchange_strong(due, now + 3600);
  db_.Transaction([&] {
    if (sweep) db_.Execute("DELETE FROM sessions WHERE opened_at <= ?", {now - kSessionLifetimeSeconds});
    db_.Execute("INSERT INTO sessions(id, account, device, opened_at, save_revision) VALUES(?, ?, ?, ?, ?)",
                {id, LowerAscii(account), std::string(device.substr(0, 200)), now, saveRevision});
  });
  return id;
}

std::optional<Session> SessionStore::Find(std::string_view id, std::int64_t now) const {
  if (id.empty()) return std::nullopt;
  // The strict > is the exact opposite of the sweep's <=, so a row at the limit is dead for both.
  auto row = db_.QueryOne("SELECT account, save_revision FROM sessions WHERE id = ? AND opened_at > ?",
                          {id, now - kSessionLifetimeSeconds});
  if (!row) return std::nullopt;
  return Session{TextOf((*row)[0]), IntegerOf((*row)[1])};
}

void SessionStore::SawSave(std::string_view id, std::int64_t revision) {
  db_.Execute("UPDATE sessions SET save_revision = ? WHERE id = ?", {revision, id});
}

void SessionStore::Close(std::string_view id) {
  if (!id.empty()) db_.Execute("DELETE FROM sessions WHERE id = ?", {std::string(id)});
}

std::string SessionIdFromCookies(std::string_view header) {
  const std::string key = std::string(kSessionCookieName) + "=";
  std::size_t at = 0;
  while (at < header.size()) {
    while (at < header.size() && (header[at] == ' ' || header[at] == ';')) ++at;
    const std::size_t end = std::min(header.find(';', at), header.size());
    const std::string_view pair = header.substr(at, end - at);
    // The key includes "=", so "phsession2=X" does not match.
    if (pair.substr(0, key.size()) == key) return std::string(pair.substr(key.size()));
    at = end;
  }
  return {};
}

std::string SessionCookie(std::string_view id) {
  return std::string(kSessionCookieName) + "=" + std::string(id) +
         "; Path=/pets; Max-Age=" + std::to_string(kSessionLifetimeSeconds) + "; HttpOnly";
}

}  // namespace server
