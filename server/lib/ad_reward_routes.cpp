// The day is the server's own (its clock with the operator's time offset, in universal time), so moving
// the network time on moves the reward's day too. Both paths name an account: they want its log-in.
#include "server/lib/ad_reward_routes.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/crypto/reply_cipher.h"
#include "server/lib/log_text.h"
#include "server/lib/random_text.h"
#include "server/lib/route_table.h"
#include "server/lib/server_context.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

// Length of the random text before encryption; the key as sent is the encrypted form.
constexpr std::size_t kKeyLength = 24;

// Gives the day as zero-padded year-month-day text. Rows are stored and looked up by this text, so
// both sides must get it from here. The day changes at midnight of the shifted clock: at second
// 86,399 it is still the first day, and an offset of 1 makes it the second.
std::string Today(const ServerContext& context) {
  const std::int64_t now = context.Now() + context.operatorSettings.TimeOffsetSeconds();
  const auto day = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{now}});
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

bool TakenToday(ServerContext& context, const std::string& account) {
  return context.db
      .QueryOne("SELECT 1 FROM ad_rewards WHERE account = ? AND day = ?", {account, Today(context)})
      .has_value();
}

// The named account when the caller's log-in is that account's.
std::optional<std::string> OwnAccount(ServerContext& context, const Caller& caller, const FormFields& fields,
                                      const char* field) {
  // Names are compared in lower case, the form in which accounts are keyed.
  const std::string name = LowerAscii(fields.Get(field));
  if (!context.accounts.Exists(name)) return std::nullopt;
  // An unknown name was already turned away without a log line; a real account named from another
  // log-in is worth a warning. The caller of this function gets the same empty result for both.
  if (context.sessions.AccountOf(caller.session, context.Now()) != name) {
    engine::Log::Warning("ad reward for '" + LogText(name) + "' refused: not its log-in");
    return std::nullopt;
  }
  return name;
}

// "Valor:1" says today's reward is already taken, "Valor:0" that it is still open. The key is
// fresh on every call and is encrypted twice with the same phrase, once alone and once with the
// whole record, so a reader has to decrypt twice to reach it.
void Availability(ServerContext& context, const Caller& caller, const FormFields& fields,
                  httplib::Response& response) {
  const std::optional<std::string> account = OwnAccount(context, caller, fields, "username");
  if (!account) return SendWord(response, "Error");
  const std::string& phrase = context.secrets.replyPassPhrase;
  const std::string key = engine::crypto::EncryptReply(phrase, RandomText(kLettersAndDigits, kKeyLength));
  SendEncrypted(response, phrase,
                std::string("Valor:") + (TakenToday(context, *account) ? "1" : "0") + "|Llave:" + key);
}

void RewardTaken(ServerContext& context, const Caller& caller, const FormFields& fields,
                 httplib::Response& response) {
  const std::optional<std::string> account = OwnAccount(context, caller, fields, "usernamePost");
  if (!account) {
    // This path refuses with a status and no body, whereas Availability sends the word "Error".
    response.status = 403;
    return;
  }
  // OR IGNORE lets a repeated report for the same day pass without an error, and it is answered
  // "OK" as well. The day includes the operator's offset, while taken_at is the plain server time.
  context.db.Execute("INSERT OR IGNORE INTO ad_rewards(account, day, taken_at) VALUES(?, ?, ?)",
                     {*account, Today(context), context.Now()});
  SendWord(response, "OK");
}

}  // namespace

void AddAdRewardRoutes(GuardedHttpServer& http, ServerContext& context) {
  // Both paths need the Caller, since OwnAccount compares its session with the account named in
  // the form.
  AddCallerFormPath(http, context, PetsPath("preconfadrew"), Availability);
  AddCallerFormPath(http, context, PetsPath("upddarew"), RewardTaken);
}

}  // namespace server
