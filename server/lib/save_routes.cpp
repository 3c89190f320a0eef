// Uploads fail only with "Error al escribir archivo" (or "PWNoMatch"): any other word would make the
// log-out roads wipe the device while nothing was stored.
#include "server/lib/save_routes.h"

#include <httplib.h>

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "server/lib/log_text.h"
#include "server/lib/operator_settings.h"
#include "server/lib/route_table.h"
#include "server/lib/save_check.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

constexpr std::string_view kUploadFailed = "Error al escribir archivo";

// A token goes only to the session of the account it names, so naming another player gets nothing.
bool IsSessionOf(ServerContext& context, const Caller& caller, std::string_view name) {
  const std::optional<std::string> account = context.sessions.AccountOf(caller.session, context.Now());
  return account && *account == name;
}

void Handshake(ServerContext& context, const Caller& caller, const FormFields& fields,
               httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("username"));
  if (!context.tokenLimiter.Allow(caller.address, name, context.Now())) return SendWord(response, "error");
  if (!IsSessionOf(context, caller, name)) return SendWord(response, "error");
  const std::optional<Account> account = context.accounts.Find(name);
  if (!account || account->banned) return SendWord(response, "error");
  SendEncrypted(response, context.secrets.replyPassPhrase, context.tokens.Issue(name, context.Now()));
}

enum class UploadOutcome { kStored, kRefused, kWrongPassword };

UploadOutcome Refuse(std::string_view name, std::string_view why) {
  engine::Log::Warning("save upload for '" + LogText(name) + "' refused: " + std::string(why));
  return UploadOutcome::kRefused;
}

bool AreVersionsWellFormed(const FormFields& fields) {
  const std::string bundle = fields.Get("bundleVersion");
  return IsCanonicalDecimal(fields.Get("gmv")) && (bundle.empty() || IsCanonicalDecimal(bundle));
}

UploadOutcome StoreUpload(ServerContext& context, const FormFields& fields, std::string_view road) {
  const std::string name = LowerAscii(fields.Get("fname"));
  if (!context.tokens.Consume(fields.Get("key"), name, context.Now()))
    return Refuse(name, "bad or spent token");
  const std::optional<Account> account = context.accounts.Find(name);
  if (!account || account->banned) return Refuse(name, "no such account, or banned");
  const std::optional<std::string_view> password = fields.Find("pwd");
  if (password && !context.accounts.CheckPassword(name, *password)) return UploadOutcome::kWrongPassword;
  if (!AreVersionsWellFormed(fields)) return Refuse(name, "malformed versions");
  const std::string text = fields.Get("data");
  if (CheckSaveText(text, context.secrets.dataKey, name) != SaveCheck::kValid) {
    return Refuse(name, "the save text is not a valid save of this account");
  }
  const std::string roadName = std::string(road) + (password ? " with password" : "");
  context.saves.Store(name, {text, fields.Get("gmv"), fields.Get("bundleVersion"), context.Now(), roadName});
  return UploadOutcome::kStored;
}

void AnswerUpload(ServerContext& context, const Caller& caller, const FormFields& fields,
                  httplib::Response& response, std::string_view road, bool passwordEndsLogin) {
  UploadOutcome outcome = UploadOutcome::kRefused;
  try {
    outcome = StoreUpload(context, fields, road);
  } catch (const std::exception& error) {
    engine::Log::Error("save upload failed: " + LogText(error.what(), 400));
  }
  if (outcome == UploadOutcome::kWrongPassword) return SendWord(response, "PWNoMatch");
  if (outcome == UploadOutcome::kRefused) return SendWord(response, kUploadFailed);
  if (passwordEndsLogin && fields.Has("pwd")) {
    context.accounts.ReleaseLogin(LowerAscii(fields.Get("fname")));
    context.sessions.Close(caller.session);
  }
  SendWord(response, "OK");
}

void CoreUpload(ServerContext& context, const Caller& caller, const FormFields& fields,
                httplib::Response& response) {
  AnswerUpload(context, caller, fields, response, "SPD3Actual", true);
}

void AccountUpload(ServerContext& context, const Caller& caller, const FormFields& fields,
                   httplib::Response& response) {
  AnswerUpload(context, caller, fields, response, "SavePlayerDataActual", false);
}

// Only the session of the account ends its log-in; a name alone ends nobody's.
void LogOut(ServerContext& context, const Caller& caller, const FormFields& fields,
            httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("username"));
  if (!context.accounts.Exists(name) || !IsSessionOf(context, caller, name))
    return SendWord(response, "error");
  context.accounts.ReleaseLogin(name);
  context.sessions.Close(caller.session);
  SendWord(response, "OK");
}

}  // namespace

void AddSaveRoutes(httplib::Server& http, ServerContext& context) {
  AddCallerFormPath(http, context, PetsPath("preconfg"), Handshake);
  AddCallerFormPath(http, context, PetsPath("preconfsgu"), Handshake);
  AddCallerFormPath(http, context, PetsPath("SPD3Actual"), CoreUpload);
  AddCallerFormPath(http, context, PetsPath("SavePlayerDataActual"), AccountUpload);
  AddCallerFormPath(http, context, PetsPath("logout"), LogOut);
}

}  // namespace server
