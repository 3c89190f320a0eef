// The report's and the upload's bodies are not read by the game: a refusal there is a non-200 status.
// The has-a-pet check trusts only a stored save, so a report without a save never hides a pet.
#include "server/lib/pet_routes.h"

#include <httplib.h>

#include <algorithm>
#include <optional>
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

// Look values are short numbers and words: far shorter than this.
constexpr std::size_t kMaxLookValueBytes = 64;
constexpr std::size_t kMaxPetNameBytes = 64;

void Refuse(httplib::Response& response, int status) {
  response.status = status;
}

bool IsRecordBreaking(char c) {
  return c == '|' || c == ';' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// A look value holding a record separator or a key text would shift the fields after it in the
// records built from it; the form has no refusal word for it, so it is refused with a status.
bool IsPlainLookValue(std::string_view value) {
  return value.size() <= kMaxLookValueBytes && std::none_of(value.begin(), value.end(), IsRecordBreaking);
}

// The pet name is free text: it is kept without separators, colons or control characters, cut short on
// a character boundary.
std::string CleanPetName(std::string_view name) {
  std::string clean;
  for (char c : name)
    if (!IsRecordBreaking(c)) clean += c;
  if (clean.size() <= kMaxPetNameBytes) return clean;
  std::size_t cut = kMaxPetNameBytes;
  while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;
  return clean.substr(0, cut);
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

// The look as one "key:value|" record, in the form's field order; none when a value would break it.
std::optional<std::string> LookRecord(const FormFields& fields) {
  std::string look;
  for (const char* field : kLookFields) {
    const std::optional<std::string_view> value = fields.Find(field);
    if (!value) continue;
    if (!IsPlainLookValue(*value)) return std::nullopt;
    look.append(field).append(":").append(*value).append("|");
  }
  return look;
}

void UploadPet(ServerContext& context, const FormFields& fields, httplib::Response& response) {
  const std::string name = LowerAscii(fields.Get("usernamePost"));
  if (!context.tokens.Consume(fields.Get("hash"), name, context.Now())) {
    engine::Log::Warning("pet upload for '" + LogText(name) + "' refused: bad or spent token");
    return Refuse(response, 403);
  }
  if (!context.accounts.Exists(name)) return Refuse(response, 404);
  const std::optional<std::string> look = LookRecord(fields);
  if (!look) return Refuse(response, 400);
  if (!context.petCreations.StoreLook(name, *look, CleanPetName(fields.Get("nombrePost")), context.Now()))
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
  std::optional<StoredSave> save = context.saves.Find(name);
  if (!save) return Refuse(response, 404);
  SendText(response, std::move(save->text));
}

}  // namespace

void AddPetRoutes(GuardedHttpServer& http, ServerContext& context) {
  AddFormPath(http, context, PetsPath("updatepetcreation"), ReportCreation);
  AddFormPath(http, context, PetsPath("checkpetcreated"), CheckCreated);
  AddFormPath(http, context, PetsPath("uploadpet"), UploadPet);
  AddFormPath(http, context, PetsPath("checkvisitorsd"), StoredVersion);
  AddFormPath(http, context, PetsPath("getpethome"), DownloadOwnSave);
}

}  // namespace server
