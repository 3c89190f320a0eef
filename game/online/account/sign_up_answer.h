// The sign-up request (also sent for guests) and the reading of its answer.
#pragma once

#include <string>
#include <string_view>

#include "engine/net/http_reply.h"
#include "engine/net/http_request.h"

namespace game {

struct SignUpRequest {
  std::string userName;
  std::string passwordDigest;
  std::string email;
  std::string deviceId;
  std::string date;  // the device's local date and time in the culture's default text

  // From the typed fields: name and address lower-cased, the password digested.
  static SignUpRequest ForPlayer(std::string_view typedName, std::string_view typedEmail,
                                 std::string_view typedPassword, std::string deviceId, std::string date);
  // A guest registers the name as the server gave it; its password is the name itself.
  static SignUpRequest ForGuest(std::string_view guestName, std::string_view guestMailDomain,
                                std::string deviceId, std::string date);

  // usernamePost, passwordPost, emailPost, uDeviceID, date in this order.
  engine::FormFields Fields() const;
};

enum class SignUpOutcome {
  kConnectionError,  // no answer, or one that does not decrypt
  kUserExists,       // "yaexiste:Usuario"
  kEmailInUse,       // "yaexiste:Correo"
  kCreated,          // "yaexiste:Adelante"
  kNothing,          // any other value
};

SignUpOutcome ReadSignUpAnswer(const engine::HttpReply& reply, std::string_view passPhrase);

// The device's local date and time as the sign-up sends it.
std::string SignUpDateText();

}  // namespace game
