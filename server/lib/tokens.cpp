// Tokens live in the database; spending is one UPDATE ... RETURNING, so two requests cannot both use one.
#include "server/lib/tokens.h"

#include "server/lib/random_text.h"
#include "server/lib/user_names.h"

namespace server {

std::string TokenStore::Issue(std::string_view name, std::int64_t now) {
  db_.Execute("DELETE FROM tokens WHERE issued_at < ?", {now - kTokenLifetimeSeconds});
  std::string token = RandomText(kLettersAndDigits, 32);
  db_.Execute("INSERT INTO tokens(token, account, issued_at) VALUES(?, ?, ?)",
              {token, LowerAscii(name), now});
  return token;
}

bool TokenStore::Consume(std::string_view token, std::string_view name, std::int64_t now) {
  if (token.empty()) return false;
  auto row =
      db_.QueryOne("UPDATE tokens SET used = 1 WHERE token = ? AND used = 0 RETURNING account, issued_at",
                   {std::string(token)});
  if (!row) return false;
  const std::int64_t issuedAt = IntegerOf((*row)[1]);
  return TextOf((*row)[0]) == LowerAscii(name) && now >= issuedAt && now - issuedAt < kTokenLifetimeSeconds;
}

}  // namespace server
