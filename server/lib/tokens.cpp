// Expired tokens are swept once a lifetime (or when the store is full), never on every issue.
#include "server/lib/tokens.h"

#include <algorithm>
#include <functional>

#include "server/lib/random_text.h"
#include "server/lib/user_names.h"

namespace server {

// Issues, checks and spends tokens held in a hash map keyed by the token's characters. Issue
// stores the name, a session digest and the time; Consume and Accepts look the entry up and judge
// it by the same Fits, but Consume also erases it. The public methods lock mutex_ themselves,
// while SweepWhenDue relies on Issue holding it.
std::size_t TokenStore::TextHash::operator()(const Text& text) const noexcept {
  return std::hash<std::string_view>()(std::string_view(text.data(), text.size()));
}

std::optional<TokenStore::Text> TokenStore::TextOf(std::string_view token) {
  if (token.size() != kTokenLength) return std::nullopt;
  Text text;
  std::copy(token.begin(), token.end(), text.begin());
  return text;
}

// Uploads also check the cookie as a session of the account, so two sessions whose digests met would
// both be that account's own.
std::uint64_t TokenStore::SessionDigest(std::string_view session) {
  std::uint64_t digest = 1469598103934665603ULL;
  for (unsigned char c : session) digest = (digest ^ c) * 1099511628211ULL;
  return digest;
}

bool TokenStore::Fits(const Issued& issued, std::string_view name, std::int64_t now,
                      std::optional<std::string_view> session) {
  // A missing session skips this check, but an empty one is refused: Issue digests an empty
  // session like any other, so the digests alone would match.
  if (session && (session->empty() || issued.session != SessionDigest(*session))) return false;
  // Ages 0 to 119 pass and 120 fails; a clock set back before the issue time fails too.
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
  std::string token = RandomText(kLettersAndDigits, kTokenLength);
  std::lock_guard lock(mutex_);
  SweepWhenDue(now);
  // Still full after the sweep means every entry is unexpired, so the new token is refused rather
  // than an old one dropped.
  if (issued_.size() >= kMostHeld) return std::nullopt;
  issued_[*TextOf(token)] = {LowerAscii(name), SessionDigest(session), now};
  return token;
}

bool TokenStore::Consume(std::string_view token, std::string_view name, std::int64_t now,
                         std::optional<std::string_view> session) {
  const std::optional<Text> text = TextOf(token);
  if (!text) return false;
  std::lock_guard lock(mutex_);
  const auto found = issued_.find(*text);
  if (found == issued_.end()) return false;
  const bool fits = Fits(found->second, name, now, session);
  // Judged before the erase, which invalidates the iterator; one lock spans both, so two requests
  // cannot spend the same token.
  issued_.erase(found);
  return fits;
}

bool TokenStore::Accepts(std::string_view token, std::string_view name, std::int64_t now,
                         std::string_view session) {
  const std::optional<Text> text = TextOf(token);
  if (!text) return false;
  std::lock_guard lock(mutex_);
  const auto found = issued_.find(*text);
  // Nothing is reserved here: another request may spend the token before the caller does, so the
  // result of Consume still decides.
  return found != issued_.end() && Fits(found->second, name, now, session);
}

void TokenStore::RevokeSession(std::string_view session) {
  if (session.empty()) return;
  const std::uint64_t digest = SessionDigest(session);
  std::lock_guard lock(mutex_);
  std::erase_if(issued_, [&](const auto& entry) { return entry.second.session == digest; });
}

std::size_t TokenStore::Held() {
  std::lock_guard lock(mutex_);
  return issued_.size();
}

}  // namespace server
