// Sign-up answers are always encrypted records; a plain word counts as a failed request.
#include "game/online/account/sign_up_answer.h"

#include <optional>

#include "engine/platform/local_clock.h"
#include "engine/platform/system_locale.h"
#include "engine/text/culture.h"
#include "engine/text/date_time_text.h"
#include "engine/text/text_case.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/md5_sum.h"
#include "game/core/state/morvel_crypto.h"

namespace game {

// Name and address are compared without regard to case from here on: "Ana" is sent as "ana". The
// password is digested exactly as typed, so its case counts. The values are listed in the order of
// the struct's fields, which must stay in step.
SignUpRequest SignUpRequest::ForPlayer(std::string_view typedName, std::string_view typedEmail,
                                       std::string_view typedPassword, std::string deviceId,
                                       std::string date) {
  return {engine::text::ToLowerInvariant(typedName), Md5Sum(typedPassword),
          engine::text::ToLowerInvariant(typedEmail), std::move(deviceId), std::move(date)};
}

SignUpRequest SignUpRequest::ForGuest(std::string_view guestName, std::string_view guestMailDomain,
                                      std::string deviceId, std::string date) {
  return {std::string(guestName), Md5Sum(guestName),
          std::string(guestName) + "@" + std::string(guestMailDomain), std::move(deviceId), std::move(date)};
}

engine::FormFields SignUpRequest::Fields() const {
  return {{"usernamePost", userName},
          {"passwordPost", passwordDigest},
          {"emailPost", email},
          {"uDeviceID", deviceId},
          {"date", date}};
}

// A failed request and an undecipherable body end alike, before any value is read. A record that
// decrypts but has no "yaexiste:" matches none of the three words and ends as kNothing, not as a
// connection error.
SignUpOutcome ReadSignUpAnswer(const engine::HttpReply& reply, std::string_view passPhrase) {
  if (!reply.Ok()) return SignUpOutcome::kConnectionError;
  const std::optional<std::string> plain = MorvelCrypto::TryDecryptReply(reply.body, passPhrase);
  if (!plain) return SignUpOutcome::kConnectionError;
  const std::string value = GetDataValue(*plain, "yaexiste:").value_or("");
  if (value == "Usuario") return SignUpOutcome::kUserExists;
  if (value == "Correo") return SignUpOutcome::kEmailInUse;
  if (value == "Adelante") return SignUpOutcome::kCreated;
  return SignUpOutcome::kNothing;
}

// The format depends on the device's culture, so the same moment can be written differently on two
// devices.
std::string SignUpDateText() {
  const auto& culture = engine::text::Culture::ByName(engine::CurrentCultureName());
  return engine::text::DefaultDateTimeText(engine::LocalClock::LocalNow(), culture);
}

}  // namespace game
