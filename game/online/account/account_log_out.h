// The core's log-out roads of a house scene: the password log-out that uploads the save and wipes the
// device, and the leave-from-outside road that logs out on the server and uploads without password.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/net/http_reply.h"
#include "engine/time/task.h"
#include "engine/ui/text.h"

namespace game {

class DataInicialization;
class GetGifts;
class UserSettings;

// The operations of the data manager's log-out, on a component beside it.
class AccountLogOut : public engine::Behaviour {
 public:
  AccountLogOut();

  // The password field of the log-out panel.
  void GetPassword(const std::string& typed);
  // The log-out panel's action: a banned account is wiped at once; otherwise a full save, the
  // handshake and the upload with the password digest; only a stored upload wipes the device.
  void SalirDelJuego();
  // Unless banned or on several devices (which wipes after the server log-out): a save without the room
  // capture, the upload without password, then the server log-out; the scene stays.
  void SalirDelJuegoEnExterior();
  void PermisoParaLogOut(const std::string& username);
  // Handshake, then the upload without password (also the gift sending's upload).
  void PermisoParaEnviarBackup(const std::string& username);
  // Handshake, then the upload with password (the log-out).
  void PermisoParaEnviarBackup2(const std::string& username);

  engine::Task LogOut(std::string username);
  engine::Task UploadSaveData(std::string token);
  engine::Task UploadSaveData2(std::string token, std::string passwordDigest);

  // The data manager's last-save-date text; empty without one.
  std::string LastSaveDate() const;

  engine::Ref<DataInicialization> data;
  engine::Ref<UserSettings> userSettings;
  engine::Ref<GetGifts> getGifts;
  // The typed password; none until the field was left once.
  std::optional<std::string> pwd;
  engine::Ref<engine::Text> textoWrongPass;
  // Saves the pet's outfit and the three inventories without capturing the room (the house rooms').
  std::function<void()> guardaInventariosMascota;

  std::string permisoEnviarBackup;
  std::string requestURLdata;
  std::string logoutURL;
  std::string password;

 private:
  engine::Task Handshake(std::string username, bool withPassword);
  engine::Task BackupThenLogOut(std::string username);
  void ShowWrongPassword();
  void ClosePanelAndShowError();
  void ShowError();
};

}  // namespace game
