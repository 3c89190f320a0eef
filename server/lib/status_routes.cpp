// The moderation and status paths: version test, device checks, account ban test, new-mail test.
#include "server/lib/status_routes.h"

#include <httplib.h>

#include <optional>
#include <string>

#include "server/lib/login_hold.h"
#include "server/lib/route_table.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

void GameVersion(ServerContext& context, httplib::Response& response) {
  SendWord(response, context.operatorSettings.GameVersion());
}

// The set-up scene sends "udid" and decrypts the answer; the title screen sends "devID" and reads a word.
void DeviceCheck(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  if (const auto udid = fields.Find("udid")) {
    const bool banned = context.deviceBans.IsBanned(*udid);
    return SendEncrypted(response, context.secrets.secondReplyPassPhrase, banned ? "Estado:1" : "Estado:0");
  }
  SendWord(response, context.deviceBans.IsBanned(fields.Get("devID")) ? "ErrorType2" : "OK");
}

void PlayerStatus(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  const std::optional<Account> account = context.accounts.Find(LowerAscii(fields.Get("username")));
  SendWord(response, account && account->banned ? "Error" : "OK");
}

void DeviceTest(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  const std::optional<Account> account = context.accounts.Find(LowerAscii(fields.Get("username")));
  const bool other = account && HeldByOtherDevice(*account, fields.Get("uid"), context.Now(),
                                                  context.limits.loginHoldSeconds);
  SendWord(response, other ? "ErrorUID" : "OK");
}

// Only the account's own log-in learns whether gifts wait for it; anyone else hears "No".
void NewMailTest(ServerContext& context, const Caller& caller, const FormFields& fields,
                 httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("username"));
  const bool pending = IsOwnLogIn(context, caller, name) && context.mailbox.HasPending(name);
  SendWord(response, pending ? "Tienes regalos nuevos" : "No");
}

}  // namespace

void AddStatusRoutes(GuardedHttpServer& http, ServerContext& context) {
  AddGetPath(http, context, PetsPath("gameVersion2"), GameVersion);
  AddFormPath(http, context, PetsPath("chdev"), DeviceCheck);
  AddFormPath(http, context, PetsPath("playerstatus"), PlayerStatus);
  AddFormPath(http, context, PetsPath("uid"), DeviceTest);
  AddCallerFormPath(http, context, PetsPath("checkmailbox"), NewMailTest);
}

}  // namespace server
