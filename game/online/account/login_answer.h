// The log-in request's fields and the reading of its answer into one outcome the screen acts on.
#pragma once

#include <string>
#include <string_view>

#include "engine/net/http_reply.h"
#include "engine/net/http_request.h"

namespace game {

// The record inside an accepted log-in answer; a key the record lacks reads as an empty text.
struct LoginReply {
  std::string petcreated;   // "1": a pet and a stored save; "0": no pet yet
  std::string data;         // the stored save text (Blowfish hex text) or empty
  std::string gameversion;  // the game version that wrote the stored save, or empty

  static LoginReply Read(std::string_view record);
};

enum class LoginOutcome {
  kConnectionError,   // no answer: panel closed, error panel, button back
  kUserNotFound,      // "Login fallido", "Usuario No Existe" or an empty body
  kSessionElsewhere,  // "UID": another device holds the account
  kDamagedReply,      // not decryptable, or a version that is no number: treated as a connection error
  kNewerSave,         // the stored save was written by a newer game
  kCorruptSave,       // the save is not JSON with a "username"
  kOtherUsersSave,    // the save belongs to another user name
  kEnterRoom,         // the save passed every test
  kCreatePet,         // an account without a pet
  kNothing,           // any other record: nothing happens but the button comes back
};

struct LoginAnswer {
  LoginOutcome outcome = LoginOutcome::kNothing;
  std::string saveText;  // kEnterRoom: the save exactly as received
};

// What the answer is tested against.
struct LoginContext {
  std::string_view passPhrase;   // of the encrypted reply
  std::string_view saveKey;      // of the save text
  std::string_view gameVersion;  // the game's own version text
  std::string_view typedName;    // the user-name field lower-cased, as it stands when the answer arrives
};

// usernamePost, passwordPost, uid in this order.
engine::FormFields LoginFields(std::string_view userName, std::string_view passwordDigest,
                               std::string_view deviceId);

// Reads one answer. `gameVersionDownloaded` is the screen's last version read; a record with a
// version updates it, one without keeps it (0 before any).
LoginAnswer ReadLoginAnswer(const engine::HttpReply& reply, const LoginContext& context,
                            float& gameVersionDownloaded);

}  // namespace game
