// Handshake and upload replies are compared whole and case-sensitively.
#include "game/online/account/account_requests.h"

#include "game/core/state/game_manager.h"
#include "game/core/state/morvel_crypto.h"

namespace game {

// Builds the form fields of the account requests and turns the server's plain replies into a token
// or an UploadAnswer. An upload with a token first posts UsernameField, reads the reply with
// ReadHandshakeToken, then sends SaveUpload::Fields with the token as key. ReadUploadAnswer
// decides what the reply means, and DescribeUploadReply words it for the log.
engine::FormFields UsernameField(std::string_view username) {
  engine::FormFields fields;
  fields.emplace_back("username", std::string(username));
  return fields;
}

std::optional<std::string> ReadHandshakeToken(const engine::HttpReply& reply, std::string_view passPhrase) {
  // The refusals arrive as plain text, so they are sorted out before decryption is tried.
  if (!reply.Ok() || reply.body == "error" || reply.body == "Ocurrio un error") return std::nullopt;
  return MorvelCrypto::TryDecryptReply(reply.body, passPhrase);
}

SaveUpload SaveUpload::OfThisRun(std::optional<std::string> token,
                                 std::optional<std::string> passwordDigest) {
  // Copies the state at the call; later changes to the game don't reach this upload.
  const GameManager& state = GameManager::Current();
  SaveUpload upload;
  upload.fname = state.username;
  upload.data = state.playerData;
  upload.gmv = state.gameVersion;
  upload.bundleVersion = state.bundleVersion;
  upload.pwd = std::move(passwordDigest);
  upload.key = std::move(token);
  return upload;
}

engine::FormFields SaveUpload::Fields() const {
  engine::FormFields fields;
  fields.emplace_back("fname", fname);
  fields.emplace_back("data", data);
  fields.emplace_back("gmv", gmv);
  if (bundleVersion) fields.emplace_back("bundleVersion", *bundleVersion);
  if (pwd) fields.emplace_back("pwd", *pwd);
  if (key) fields.emplace_back("key", *key);
  return fields;
}

UploadAnswer ReadUploadAnswer(const engine::HttpReply& reply, bool passwordSent) {
  if (!reply.Ok()) return UploadAnswer::kNotStored;
  if (reply.body == kUploadStoredWord) return UploadAnswer::kStored;
  // Without a password sent, the same word falls through to kNotStored.
  if (passwordSent && reply.body == "PWNoMatch") return UploadAnswer::kWrongPassword;
  return UploadAnswer::kNotStored;
}

std::string DescribeUploadReply(const engine::HttpReply& reply) {
  if (!reply.Ok()) return "transport error: " + std::string(engine::TransportErrorName(reply.error));
  for (std::string_view word :
       {kUploadStoredWord, std::string_view("PWNoMatch"), std::string_view("Error al escribir archivo")})
    if (reply.body == word) return std::string(word);
  // Gives only the length: an empty body reads "an unknown reply of 0 bytes".
  return "an unknown reply of " + std::to_string(reply.body.size()) + " bytes";
}

}  // namespace game
