// Log-in answers are tested in a fixed order: transport, plain words, record, version, save.
#include "game/online/account/login_answer.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/text/json.h"
#include "engine/text/number_parse.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/morvel_crypto.h"

namespace game {
namespace {

// A missing key and an empty value become the same, so callers need to test only for an empty
// text.
std::string ValueOf(std::string_view record, std::string_view key) {
  return GetDataValue(record, key).value_or("");
}

// The "username" member of a save that passed the JSON test; none when missing or not a text.
std::optional<std::string> SaveUserName(std::string_view saveJson) {
  const std::optional<nlohmann::json> tree = engine::text::ParseKeyedJson(saveJson);
  if (!tree || !tree->is_object()) return std::nullopt;
  const auto member = tree->find("username");
  // The type is tested before get, which would throw for a member that is not a text.
  if (member == tree->end() || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

// The version is compared before the save is decrypted, so a save from a newer game is reported as
// kNewerSave even if this game could not read it.
LoginAnswer CheckStoredSave(const LoginReply& record, const LoginContext& context,
                            float gameVersionDownloaded) {
  // Both versions are narrowed to float, so equal version texts compare equal. Own "1.2" against
  // 1.3 stops here; "1.3" against 1.3 goes on.
  const float own = static_cast<float>(engine::text::ParseDecimalOrZero(context.gameVersion));
  if (own < gameVersionDownloaded) return {LoginOutcome::kNewerSave, {}};
  const std::string json = DecryptFromHexText(record.data, context.saveKey);
  if (!DataVisitorInitialization::IsValidJson(json)) return {LoginOutcome::kCorruptSave, {}};
  const std::optional<std::string> owner = SaveUserName(json);
  if (!owner) {
    engine::Log::Warning("log-in: the stored save has no user name");
    return {LoginOutcome::kCorruptSave, {}};
  }
  // The comparison is exact, letter case included.
  if (*owner != context.typedName) return {LoginOutcome::kOtherUsersSave, {}};
  // The text goes on still encrypted, as received; the decrypted JSON served only for the tests.
  return {LoginOutcome::kEnterRoom, record.data};
}

}  // namespace

LoginReply LoginReply::Read(std::string_view record) {
  return {ValueOf(record, "petcreated:"), ValueOf(record, "data:"), ValueOf(record, "gameversion:")};
}

engine::FormFields LoginFields(std::string_view userName, std::string_view passwordDigest,
                               std::string_view deviceId) {
  return {{"usernamePost", std::string(userName)},
          {"passwordPost", std::string(passwordDigest)},
          {"uid", std::string(deviceId)}};
}

// The order matters: the plain words are not encrypted, so they have to be recognised before
// decryption is tried, or they would end as kDamagedReply.
LoginAnswer ReadLoginAnswer(const engine::HttpReply& reply, const LoginContext& context,
                            float& gameVersionDownloaded) {
  if (!reply.Ok()) return {LoginOutcome::kConnectionError, {}};
  const std::string& body = reply.body;
  if (body.empty() || body == "Login fallido" || body == "Usuario No Existe") {
    return {LoginOutcome::kUserNotFound, {}};
  }
  if (body == "UID") return {LoginOutcome::kSessionElsewhere, {}};
  const std::optional<std::string> plain = MorvelCrypto::TryDecryptReply(body, context.passPhrase);
  if (!plain) return {LoginOutcome::kDamagedReply, {}};
  const LoginReply record = LoginReply::Read(*plain);
  if (!record.gameversion.empty()) {
    const std::optional<double> version = engine::text::ParseDecimal(record.gameversion);
    if (!version) {
      engine::Log::Warning("log-in: the answer's game version is not a number");
      return {LoginOutcome::kDamagedReply, {}};
    }
    // The caller's value changes before the save is judged, so it is updated even when the outcome
    // is kCreatePet or kNothing. A record without a version is judged against the value from an
    // earlier answer.
    gameVersionDownloaded = static_cast<float>(*version);
  }
  // The flag and the data must agree. "1" without data, or "0" with data, matches neither test and
  // ends as kNothing.
  if (record.petcreated == "1" && !record.data.empty()) {
    return CheckStoredSave(record, context, gameVersionDownloaded);
  }
  if (record.petcreated == "0" && record.data.empty()) return {LoginOutcome::kCreatePet, {}};
  return {LoginOutcome::kNothing, {}};
}

}  // namespace game
