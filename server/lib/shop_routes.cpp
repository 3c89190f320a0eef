// The VIP ticket is recorded once per account: the game buys it once, and a second confirmation (a
// device that lost its save) finds the row already there and is still answered "OK".
#include "server/lib/shop_routes.h"

#include <httplib.h>

#include <string>

#include "engine/base/log.h"
#include "server/lib/log_text.h"
#include "server/lib/route_table.h"
#include "server/lib/server_context.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

// The longest system description kept; the game sends one line of name, release and machine.
constexpr std::size_t kSystemLength = 120;

void VipTicket(ServerContext& context, const Caller& caller, const FormFields& fields,
               httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("username"));
  // The token is spent whatever the outcome, so a replayed one is refused.
  const bool tokenGood = context.tokens.Consume(fields.Get("hash"), name, context.Now(), caller.session);
  if (!tokenGood || !context.accounts.Exists(name) ||
      context.sessions.AccountOf(caller.session, context.Now()) != name) {
    engine::Log::Warning("VIP ticket for '" + LogText(name) + "' refused: bad token or not its log-in");
    return SendWord(response, "error");
  }
  context.db.Execute("INSERT OR IGNORE INTO vip_tickets(account, os, bought_at) VALUES(?, ?, ?)",
                     {name, fields.Get("os").substr(0, kSystemLength), context.Now()});
  SendWord(response, "OK");
}

}  // namespace

void AddShopRoutes(GuardedHttpServer& http, ServerContext& context) {
  AddCallerFormPath(http, context, PetsPath("vipticket"), VipTicket);
}

}  // namespace server
