// Uploads fail only with "Error al escribir archivo" (or "PWNoMatch"): any other word would make the
// log-out roads wipe the device while nothing was stored. The same word refuses a save older than one
// another log-in stored since: the backup shows it as failed, and the device keeps its data.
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
// Versions are short decimal numbers ("102.0", "18").
constexpr std::size_t kMaxVersionBytes = 16;

// A token goes only to the session of the account it names, so naming another player gets nothing.
std::optional<Session> SessionOf(ServerContext& context, const Caller& caller, std::string_view name) {
  std::optional<Session> session = context.sessions.Find(caller.session, context.Now());
  if (!session || session->account != name) return std::nullopt;
  return session;
}

// Handshakes are counted per client address, and those of a session of the account apart, so others'
// requests from its address never refuse the owner.
std::string HandshakeClient(const Caller& caller, bool ownSession) {
  return std::string(caller.address) + (ownSession ? " session " + caller.session : std::string());
}

void Handshake(ServerContext& context, const Caller& caller, const FormFields& fields,
               httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("username"));
  const std::optional<Session> session = SessionOf(context, caller, name);
  if (!context.tokenLimiter.Allow(HandshakeClient(caller, session.has_value()), name, context.Now()))
    return SendWord(response, "error");
  if (!session) return SendWord(response, "error");
  const std::optional<Account> account = context.accounts.Find(name);
  if (!account || account->banned) return SendWord(response, "error");
  const std::optional<std::string> token = context.tokens.Issue(name, caller.session, context.Now());
  if (!token) return SendWord(response, "error");
  SendEncrypted(response, context.secrets.replyPassPhrase, *token);
}

enum class UploadOutcome { kStored, kRefused, kWrongPassword };

UploadOutcome Refuse(std::string_view name, std::string_view why) {
  engine::Log::Warning("save upload for '" + LogText(name) + "' refused: " + std::string(why));
  return UploadOutcome::kRefused;
}

bool IsVersion(std::string_view text) {
  return text.size() <= kMaxVersionBytes && IsCanonicalDecimal(text);
}

bool AreVersionsWellFormed(const FormFields& fields) {
  const std::string_view bundle = fields.Find("bundleVersion").value_or("");
  return IsVersion(fields.Find("gmv").value_or("")) && (bundle.empty() || IsVersion(bundle));
}

std::string_view SaveFault(SaveCheck check) {
  switch (check) {
    case SaveCheck::kEmpty:
      return "the save text is empty";
    case SaveCheck::kTooLarge:
      return "the save text is too large";
    case SaveCheck::kNotHex:
      return "the save text is not hex";
    case SaveCheck::kNotJson:
      return "the save is not a JSON object";
    case SaveCheck::kTooDeep:
      return "the save is nested deeper than the game reads";
    case SaveCheck::kWrongOwner:
      return "the save names another account";
    case SaveCheck::kValid:
      break;
  }
  return "";
}

enum class StoreOutcome { kStored, kOlderThanStored, kTokenSpent };

// Thrown inside the store's work to undo it when the save fails its check.
struct SaveRefused {
  SaveCheck check;
};

// Spends the token and stores in one commit, only over the save this session last saw, so a device that
// never saw a newer save another log-in stored cannot overwrite it. The save's check runs beside the
// statements, and the work waits for it before it ends: a save that fails it is undone, never committed.
StoreOutcome StoreOverSeenSave(ServerContext& context, const Caller& caller, const Session& session,
                               std::string_view name, std::string_view token, const SaveToStore& save,
                               SaveCheckInFlight& check) {
  StoreOutcome outcome = StoreOutcome::kTokenSpent;
  context.db.Transaction([&] {
    if (!context.tokens.Consume(token, name, save.uploadedAt, caller.session)) return;
    outcome = StoreOutcome::kOlderThanStored;
    const std::optional<std::int64_t> revision = context.saves.StoreOver(name, save, session.saveRevision);
    if (const SaveCheck verdict = check.Verdict(); verdict != SaveCheck::kValid) throw SaveRefused{verdict};
    if (!revision) return;
    context.sessions.SawSave(caller.session, *revision);
    outcome = StoreOutcome::kStored;
  });
  return outcome;
}

// The token is checked before the save text is read at all, and spent whatever the outcome.
UploadOutcome StoreUpload(ServerContext& context, const Caller& caller, const FormFields& fields,
                          std::string_view road) {
  const std::string name = LowerAscii(fields.Get("fname"));
  const std::string token = fields.Get("key");
  const std::int64_t now = context.Now();
  auto spendAnd = [&](UploadOutcome outcome) {
    context.tokens.Consume(token, name, now);
    return outcome;
  };
  if (!context.tokens.Accepts(token, name, now, caller.session))
    return spendAnd(Refuse(name, "bad or spent token, or another session's"));
  // Deciphering takes longer than the statements: it starts before the reads that stand before them.
  const std::string_view text = fields.Find("data").value_or("");
  SaveCheckInFlight check = context.saveChecks.Start(text, context.secrets.dataKey, name);
  const std::optional<Session> session = SessionOf(context, caller, name);
  if (!session) return spendAnd(Refuse(name, "not a session of the account"));
  const std::optional<Account> account = context.accounts.Find(name);
  if (!account || account->banned) return spendAnd(Refuse(name, "no such account, or banned"));
  const std::optional<std::string_view> password = fields.Find("pwd");
  if (password && !context.accounts.CheckPassword(name, *password))
    return spendAnd(UploadOutcome::kWrongPassword);
  if (!AreVersionsWellFormed(fields)) return spendAnd(Refuse(name, "malformed versions"));
  const std::string roadName = std::string(road) + (password ? " with password" : "");
  const SaveToStore save{text, fields.Find("gmv").value_or(""), fields.Find("bundleVersion").value_or(""),
                         now, roadName};
  StoreOutcome stored = StoreOutcome::kTokenSpent;
  try {
    stored = StoreOverSeenSave(context, caller, *session, name, token, save, check);
  } catch (const SaveRefused& refused) {
    return spendAnd(Refuse(name, SaveFault(refused.check)));
  }
  switch (stored) {
    case StoreOutcome::kStored:
      return UploadOutcome::kStored;
    case StoreOutcome::kOlderThanStored:
      return Refuse(name, "older than the save another log-in stored since");
    case StoreOutcome::kTokenSpent:
      break;
  }
  return Refuse(name, "token spent meanwhile");
}

// The account's device hold, the session and every token it was given end together.
void EndLogIn(ServerContext& context, const Caller& caller, std::string_view name) {
  context.db.Transaction([&] {
    context.accounts.ReleaseLogin(name);
    context.tokens.RevokeSession(caller.session);
    context.sessions.Close(caller.session);
  });
}

void AnswerUpload(ServerContext& context, const Caller& caller, const FormFields& fields,
                  httplib::Response& response, std::string_view road, bool passwordEndsLogin) {
  UploadOutcome outcome = UploadOutcome::kRefused;
  try {
    outcome = StoreUpload(context, caller, fields, road);
  } catch (const std::exception& error) {
    engine::Log::Error("save upload failed: " + LogText(error.what(), 400));
  }
  if (outcome == UploadOutcome::kWrongPassword) return SendWord(response, "PWNoMatch");
  if (outcome == UploadOutcome::kRefused) return SendWord(response, kUploadFailed);
  if (passwordEndsLogin && fields.Has("pwd")) EndLogIn(context, caller, LowerAscii(fields.Get("fname")));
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
  if (!context.accounts.Exists(name) || !SessionOf(context, caller, name)) return SendWord(response, "error");
  EndLogIn(context, caller, name);
  SendWord(response, "OK");
}

}  // namespace

void AddSaveRoutes(GuardedHttpServer& http, ServerContext& context) {
  AddCallerFormPath(http, context, PetsPath("preconfg"), Handshake);
  AddCallerFormPath(http, context, PetsPath("preconfsgu"), Handshake);
  AddCallerFormPath(http, context, PetsPath("SPD3Actual"), CoreUpload, kSaveBodyBytes);
  AddCallerFormPath(http, context, PetsPath("SavePlayerDataActual"), AccountUpload, kSaveBodyBytes);
  AddCallerFormPath(http, context, PetsPath("logout"), LogOut);
}

}  // namespace server
