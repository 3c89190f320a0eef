// Expired tokens are swept once a lifetime (or when the store is full), never on every issue.
#include "server/lib/tokens.h"

#include "server/lib/random_text.h"
#include "server/lib/user_names.h"

namespace server {

bool TokenStore::Fits(const Issued& issued, std::string_view name, std::int64_t now,
                      std::optional<std::string_view> session) {
  if (session && (session->empty() || issued.session != *session)) return false;
  return issued.account == LowerAscii(name) && now >= issued.issuedAt &&
         now - issued.issuedAt < kTokenLifetimeSeconds;
}

void TokenStore::SweepWhenDue(std::int64_t now) {
  if (now < nextSweep_ && issued_.size() < kMostHeld) return;
  nextSweep_ = now + kTokenLifetimeSeconds;
  std::erase_if(issued_,
                [&](const auto& entry) { return now - entry.second.issuedAt >= kTokenLifetimeSeconds; });
}

std::optional<std::string> TokenStore::Issue(std::string_view name, std::string_view session,
                                             std::int64_t now) {
  std::string token = RandomText(kLettersAndDigits, 32);
  std::lock_guard lock(mutex_);
  SweepWhenDue(now);
  if (issued_.size() >= kMostHeld) return std::nullopt;
  issued_[token] = {LowerAscii(name), std::string(session), now};
  return token;
}

bool TokenStore::Consume(std::string_view token, std::string_view name, std::int64_t now,
                         std::optional<std::string_view> session) {
  std::lock_guard lock(mutex_);
  const auto found = issued_.find(std::string(token));
  if (found == issued_.end()) return false;
  const bool fits = Fits(found->second, name, now, session);
  issued_.erase(found);
  return fits;
}

bool TokenStore::Accepts(std::string_view token, std::string_view name, std::int64_t now,
                         std::string_view session) {
  std::lock_guard lock(mutex_);
  const auto found = issued_.find(std::string(token));
  return found != issued_.end() && Fits(found->second, name, now, session);
}

void TokenStore::RevokeSession(std::string_view session) {
  if (session.empty()) return;
  std::lock_guard lock(mutex_);
  std::erase_if(issued_, [&](const auto& entry) { return entry.second.session == session; });
}

std::size_t TokenStore::Held() {
  std::lock_guard lock(mutex_);
  return issued_.size();
}

}  // namespace server
