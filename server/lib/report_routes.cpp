// A report names a player the server holds, comes from the reporter's own log-in and counts once a day
// per pair; anything else is answered with the error record and stores nothing.
#include "server/lib/report_routes.h"

#include <httplib.h>

#include <optional>
#include <string>
#include <string_view>

#include "server/lib/route_table.h"
#include "server/lib/server_context.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

// Two form handlers that each write a row to the database. ReportUser checks the caller's session
// against the named reporter, then looks for a recent report of the same pair and inserts a new
// one inside a single transaction. RedeemCode only records the attempt and answers OK whatever the
// code is.
constexpr std::int64_t kReportRepeatSeconds = 24 * 3600;
constexpr std::size_t kCodeCap = 200, kDeviceCap = 200;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The day is a rolling 24 hours, not a calendar day. After a report at time 1000, one at 87399 is
// a repeat, while one at 87400 is not, because the comparison is strict.
bool ReportedToday(ServerContext& context, const std::string& reporter, const std::string& reported) {
  return context.db
      .QueryOne("SELECT 1 FROM player_reports WHERE reporter = ? AND reported = ? AND reported_at > ?",
                {reporter, reported, context.Now() - kReportRepeatSeconds})
      .has_value();
}

void ReportUser(ServerContext& context, const Caller& caller, const FormFields& fields,
                httplib::Response& response) {
  const std::string reporter = LowerAscii(fields.Get("username"));
  const std::string reportedText = fields.Get("reportedUser");
  const std::string reported = LowerAscii(reportedText);
  // Echoes the reported name as it was sent; the lower-case form serves only for lookups and
  // storage.
  const auto answer = [&](std::string_view result) {
    SendEncrypted(response, context.secrets.replyPassPhrase,
                  "Resultado:" + std::string(result) + "|Usuario:" + reportedText);
  };
  // An absent session compares unequal to any reporter, so this one comparison refuses both a
  // caller without a log-in and one using another account's name.
  const std::optional<std::string> session = context.sessions.AccountOf(caller.session, context.Now());
  if (reporter.empty() || session != reporter || reported == reporter || !context.accounts.Exists(reported))
    return answer("error");
  bool recorded = false;
  context.db.Transaction([&] {
    // Leaving the lambda here keeps recorded false, so a repeat gets the same error answer as a
    // refused report.
    if (ReportedToday(context, reporter, reported)) return;
    context.db.Execute(
        "INSERT INTO player_reports(reporter, reported, device, reported_at) VALUES(?, ?, ?, ?)",
        {reporter, reported, fields.Get("devID").substr(0, kDeviceCap), context.Now()});
    recorded = true;
  });
  answer(recorded ? "exitoso" : "error");
}

void RedeemCode(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  // Trimming comes before the cut, so leading blanks do not use up the 200 bytes; a code of blanks
  // alone is stored as empty text.
  const std::string code(Trimmed(fields.Get("code")).substr(0, kCodeCap));
  context.db.Execute(
      "INSERT INTO code_redemptions(account, code, bundle_version, tried_at) VALUES(?, ?, ?, ?)",
      {LowerAscii(fields.Get("fname")), code, fields.Get("bundleV"), context.Now()});
  SendWord(response, "OK");
}

}  // namespace

void AddReportRoutes(GuardedHttpServer& http, ServerContext& context) {
  AddCallerFormPath(http, context, PetsPath("reportuser"), ReportUser);
  AddFormPath(http, context, PetsPath("redeemCode"), RedeemCode);
}

}  // namespace server
