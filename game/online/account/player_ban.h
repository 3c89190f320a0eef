// The account status checks: newer game version, banned account, account on another device, new mail.
#pragma once

#include <string>

#include "engine/time/task.h"

namespace game {

// Each step sends one request, waits and records the answer in a GameManager flag; the screens read
// the flags. A transport error changes nothing.
struct PlayerBan {
  // necesitaActualizar when the server's version is greater than the game's own (not a number: 0).
  static engine::Task ChecaActualizaciones();
  // banStatus on exactly "Error".
  static engine::Task CheckBanStatus(std::string username);
  // multipleDeviceDetected on exactly "ErrorUID".
  static engine::Task CheckDevice(std::string username, std::string uid);
  // tieneRegalosEnBandeja = the body is exactly "Tienes regalos nuevos".
  static engine::Task CheckMailBox(std::string username);

  // True when `answer` read as a decimal number is greater than `own` (either not a number: 0).
  static bool IsNewerVersion(const std::string& answer, const std::string& own);
};

}  // namespace game
