// Tokens live in the database; spending is one DELETE ... RETURNING, so two requests cannot both use one.
// Expired tokens are swept by their issue time's index once a lifetime, not on every issue.
#include "server/lib/tokens.h"

#include "server/lib/random_text.h"
#include "server/lib/user_names.h"

namespace server {

bool TokenStore::SweepIsDue(std::int64_t now) {
  std::int64_t due = nextSweep_.load();
  return now >= due && nextSweep_.compare_exchange_strong(due, now + kTokenLifetimeSeconds);
}

std::string TokenStore::Issue(std::string_view name, std::string_view session, std::int64_t now) {
  std::string token = RandomText(kLettersAndDigits, 32);
  const bool sweep = SweepIsDue(now);
  // A token lost in a power cut only makes its client ask again.
  db_.Transaction(
      [&] {
        if (sweep) db_.Execute("DELETE FROM tokens WHERE issued_at <= ?", {now - kTokenLifetimeSeconds});
        db_.Execute("INSERT INTO tokens(token, account, issued_at, session) VALUES(?, ?, ?, ?)",
                    {token, LowerAscii(name), now, std::string(session)});
      },
      Database::Sync::kLostOnPowerCut);
  return token;
}

bool TokenStore::Consume(std::string_view token, std::string_view name, std::int64_t now,
                         std::optional<std::string_view> session) {
  if (token.empty()) return false;
  auto row =
      db_.QueryOne("DELETE FROM tokens WHERE token = ? AND used = 0 RETURNING account, issued_at, session",
                   {std::string(token)});
  if (!row) return false;
  const std::int64_t issuedAt = IntegerOf((*row)[1]);
  if (session && (session->empty() || TextOf((*row)[2]) != *session)) return false;
  return TextOf((*row)[0]) == LowerAscii(name) && now >= issuedAt && now - issuedAt < kTokenLifetimeSeconds;
}

void TokenStore::RevokeSession(std::string_view session) {
  if (!session.empty()) db_.Execute("DELETE FROM tokens WHERE session = ?", {std::string(session)});
}

std::int64_t TokenStore::Held() const {
  const auto row = db_.QueryOne("SELECT count(*) FROM tokens");
  return row ? IntegerOf((*row)[0]) : 0;
}

}  // namespace server
