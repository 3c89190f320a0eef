// The VIP ticket is recorded once per account: the game buys it once, and a second confirmation (a
// device that lost its save) finds the row already there and is still answered "OK". Every seasonal
// letter is recorded; its prize must be one of the eighteen the served data package offers.
#include "server/lib/shop_routes.h"

#include <httplib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/package_archive.h"
#include "engine/base/log.h"
#include "engine/text/number_parse.h"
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

constexpr std::size_t kLetterPrizes = 18;

// The first eighteen prizes of "regalos.txt" in the data package the storage serves.
std::vector<int> LetterPrizes(const ServerContext& context) {
  std::vector<int> prizes;
  const std::optional<std::string> package = context.storage.Read("data", false);
  if (!package) return prizes;
  std::optional<std::string> list;
  try {
    list = engine::assets::PackageArchive::FromBytes(*package, "data")
               .Read("regalos.txt", engine::assets::AssetKind::kText);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("the served data package does not read: ") + e.what());
  }
  if (!list) return prizes;
  std::size_t start = 0;
  while (start <= list->size() && prizes.size() < kLetterPrizes) {
    const std::size_t comma = std::min(list->find(',', start), list->size());
    if (const std::optional<int> id =
            engine::text::ParseInt(std::string_view(*list).substr(start, comma - start)))
      prizes.push_back(*id);
    start = comma + 1;
  }
  return prizes;
}

void SantaLetter(ServerContext& context, const Caller& caller, const FormFields& fields,
                 httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("user"));
  const std::optional<int> item = engine::text::ParseInt(fields.Get("item"));
  const std::vector<int> prizes = LetterPrizes(context);
  if (!context.accounts.Exists(name) || context.sessions.AccountOf(caller.session, context.Now()) != name ||
      !item || std::find(prizes.begin(), prizes.end(), *item) == prizes.end()) {
    engine::Log::Warning("seasonal letter from '" + LogText(name) + "' refused");
    return SendWord(response, "error");
  }
  context.db.Execute("INSERT INTO season_letters(account, item, sent_at) VALUES(?, ?, ?)",
                     {name, static_cast<std::int64_t>(*item), context.Now()});
  SendWord(response, "");
}

}  // namespace

void AddShopRoutes(GuardedHttpServer& http, ServerContext& context) {
  AddCallerFormPath(http, context, PetsPath("vipticket"), VipTicket);
  AddCallerFormPath(http, context, PetsPath("santaPrize2"), SantaLetter);
}

}  // namespace server
