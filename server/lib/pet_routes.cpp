// The report's and the upload's bodies are not read by the game: a refusal there is a non-200 status.
// The has-a-pet check trusts only a stored save, so a report without a save never hides a pet.
#include "server/lib/pet_routes.h"

#include <httplib.h>

#include <string>

#include "engine/base/log.h"
#include "server/lib/log_text.h"
#include "server/lib/route_table.h"
#include "server/lib/user_names.h"

namespace server {
namespace {

constexpr const char* kLookFields[] = {"cabezaPost", "bocaPost",   "ojoPost",      "pestanaPost",
                                       "cejaPost",   "generoPost", "colorPost",    "orejaPost",
                                       "patronPost", "narizPost",  "colorCejaPost"};

void Refuse(httplib::Response& response, int status) {
  response.status = status;
}

void ReportCreation(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("usernamePost"));
  const std::optional<Account> account = context.accounts.Find(name);
  if (!account || account->banned) return Refuse(response, 404);
  context.petCreations.Report(name, context.Now());
  SendWord(response, "OK");
}

void CheckCreated(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("usernamePost"));
  SendWord(response, context.saves.Find(name) ? "1" : "0");
}

// The look as one "key:value|" record, in the form's field order.
std::string LookRecord(const FormFields& fields) {
  std::string look;
  for (const char* field : kLookFields)
    if (fields.Has(field)) look += std::string(field) + ":" + fields.Get(field) + "|";
  return look;
}

void UploadPet(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("usernamePost"));
  if (!context.tokens.Consume(fields.Get("hash"), name, context.Now())) {
    engine::Log::Warning("pet upload for '" + LogText(name) + "' refused: bad or spent token");
    return Refuse(response, 403);
  }
  if (!context.accounts.Exists(name)) return Refuse(response, 404);
  if (!context.petCreations.StoreLook(name, LookRecord(fields), fields.Get("nombrePost"), context.Now()))
    return SendWord(response, "Mascota ya existe");
  SendWord(response, "OK");
}

void StoredVersion(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  const std::optional<StoredSave> save = context.saves.Find(LowerAscii(fields.Get("visiting")));
  if (!save) return SendWord(response, "Error");
  SendWord(response, "version:" + save->gameVersion + "|bundleVersion:" + save->bundleVersion);
}

// An empty body would be stored as an empty save: every refusal is a status.
void DownloadOwnSave(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("username"));
  if (!context.tokens.Consume(fields.Get("hash"), name, context.Now())) return Refuse(response, 403);
  const std::optional<StoredSave> save = context.saves.Find(name);
  if (!save) return Refuse(response, 404);
  SendWord(response, save->text);
}

}  // namespace

void AddPetRoutes(httplib::Server& http, ServerContext& context) {
  AddFormPath(http, context, PetsPath("updatepetcreation"), ReportCreation);
  AddFormPath(http, context, PetsPath("checkpetcreated"), CheckCreated);
  AddFormPath(http, context, PetsPath("uploadpet"), UploadPet);
  AddFormPath(http, context, PetsPath("checkvisitorsd"), StoredVersion);
  AddFormPath(http, context, PetsPath("getpethome"), DownloadOwnSave);
}

}  // namespace server
