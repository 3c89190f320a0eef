// The account screens' shared requests: the token handshake and the save upload, their fields in order
// and the reading of their replies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http_reply.h"
#include "engine/net/http_request.h"

namespace game {

// The server's one word for a stored save.
inline constexpr std::string_view kUploadStoredWord = "OK";

// The one field "username" of the token handshake, the server log-out and the status checks.
engine::FormFields UsernameField(std::string_view username);
// The token of a handshake reply; none for a transport error, "error", "Ocurrio un error" or a reply
// that does not decrypt (the caller takes its failure branch in every case).
std::optional<std::string> ReadHandshakeToken(const engine::HttpReply& reply, std::string_view passPhrase);

// One save upload; an absent field is not sent.
struct SaveUpload {
  std::string fname;
  std::string data;
  std::string gmv;
  std::optional<std::string> bundleVersion;
  std::optional<std::string> pwd;  // the password digest, never the typed password
  std::optional<std::string> key;  // the token

  // The account, save text and versions of this run, with the token and the digest when given.
  static SaveUpload OfThisRun(std::optional<std::string> token, std::optional<std::string> passwordDigest);
  // fname, data, gmv, bundleVersion, pwd, key: in this order, the absent ones left out.
  engine::FormFields Fields() const;
};

enum class UploadAnswer {
  kStored,         // the server's explicit "OK"
  kWrongPassword,  // "PWNoMatch" to an upload that sent a password
  kNotStored,      // a transport error, "Error al escribir archivo", an empty or any other body
};

// Only the explicit word counts as stored: the log-out roads wipe the device on it, so an error page, an
// empty body or a word of another path must keep the device's data.
UploadAnswer ReadUploadAnswer(const engine::HttpReply& reply, bool passwordSent);

// What the log may say of an upload's reply (never the body itself).
std::string DescribeUploadReply(const engine::HttpReply& reply);

}  // namespace game
