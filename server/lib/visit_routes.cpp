// A player without a stored save cannot be visited: the availability test says so at once, since the
// download would have nothing to give and the game would wait on it.
#include "server/lib/visit_routes.h"

#include <httplib.h>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/reply_cipher.h"
#include "server/lib/random_text.h"
#include "server/lib/route_table.h"
#include "server/lib/server_context.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

constexpr std::string_view kNoPlayer = "No se encontro jugador";

// A version text as a number; an empty or unreadable one counts as 0.
double VersionNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string BundleOrZero(const std::string& bundle) {
  return bundle.empty() ? "0" : bundle;
}

void CheckVisitor(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  const std::optional<StoredSave> save = context.saves.Find(LowerAscii(fields.Get("visiting")));
  if (!save) return SendWord(response, kNoPlayer);
  SendWord(response, "version:" + save->gameVersion + "|bundleVersion:" + BundleOrZero(save->bundleVersion));
}

// Another player with a save whose versions the sender's game can show.
void RandomVisit(ServerContext& context, const Caller& caller, const FormFields& fields,
                 httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("username"));
  if (context.sessions.AccountOf(caller.session, context.Now()) != name) return SendWord(response, "error");
  const double game = VersionNumber(fields.Get("gameVersion")),
               bundle = VersionNumber(fields.Get("bundleVersion"));
  std::vector<std::string> candidates;
  for (const Database::Row& row : context.db.Query(
           "SELECT a.display_name, s.game_version, s.bundle_version FROM saves s JOIN accounts a ON a.name = "
           "s.account WHERE s.account <> ? AND a.banned = 0",
           {name})) {
    if (VersionNumber(TextOf(row[1])) <= game && VersionNumber(TextOf(row[2])) <= bundle)
      candidates.push_back(TextOf(row[0]));
  }
  if (candidates.empty()) return SendWord(response, "error");
  const std::string random = RandomBytes(2);
  const std::size_t pick =
      static_cast<unsigned char>(random[0]) * 256u + static_cast<unsigned char>(random[1]);
  SendWord(response, "usuario:" + candidates[pick % candidates.size()] + "|key:" +
                         engine::crypto::EncryptReply(context.secrets.replyPassPhrase,
                                                      RandomText(kLettersAndDigits, 16)));
}

// Any logged-in player may download a home; the body is the stored text byte for byte.
void VisitedHome(ServerContext& context, const Caller& caller, const FormFields& fields,
                 httplib::Response& response) {
  if (!context.sessions.AccountOf(caller.session, context.Now())) {
    response.status = 403;
    return;
  }
  const std::optional<StoredSave> save = context.saves.Find(LowerAscii(fields.Get("username")));
  if (!save) {
    response.status = 404;
    return;
  }
  SendWord(response, save->text);
}

}  // namespace

void AddVisitRoutes(GuardedHttpServer& http, ServerContext& context) {
  AddFormPath(http, context, PetsPath("checkvisitorsd2"), CheckVisitor);
  AddCallerFormPath(http, context, PetsPath("randomVisit"), RandomVisit);
  AddCallerFormPath(http, context, PetsPath("getvisitedhomev7"), VisitedHome);
}

}  // namespace server
