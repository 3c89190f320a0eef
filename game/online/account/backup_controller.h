// The backup panel of the house scenes: save on the device, then upload the save with the password
// digest and show the result and the last-save date.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class DataInicialization;
class GetGifts;
class ScriptManager;
class UserSettings;

inline constexpr engine::Vector2 kBackupDateLinePlace{-260, -235};

class BackupController : public engine::Behaviour {
 public:
  BackupController();
  void Start() override;

  engine::Ref<engine::GameObject> panelBackup;
  engine::Ref<engine::Button> saveBackupButton;
  engine::Ref<engine::Text> saveTextButton;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textSuccessUpload;
  engine::Ref<engine::GameObject> textSuccessGO;
  std::string requestURL;
  engine::Ref<engine::GameObject> loadingImg;
  std::string password;
  std::string permisoEnviarBackup;
  engine::Ref<engine::Text> insertPWDText;
  std::string upwd;

  // The scene's parts the panel reaches (the registry's in the game).
  engine::Ref<DataInicialization> data;
  engine::Ref<UserSettings> userSettings;
  engine::Ref<GetGifts> getGifts;
  // The core's ban panel and its two texts.
  engine::Ref<engine::GameObject> panelBaneo;
  engine::Ref<engine::Text> tituloPanelBaneoText, descPanelBaneoText;

  void GetPass(const std::string& pwd);
  void EstadoPanelBackup(bool estado);
  void SubeArchivo();
  void LlamaCorrutinaEnviaPlayerData();
  engine::Task PermisoParaEnviarBackup(std::string username);
  engine::Task UploadSaveData(std::string token, std::string pwd);

  // "dd/MMM/yyyy HH:mm" of the device's local time now.
  static std::string NowText();

 private:
  void ShowBanPanel();
  void EndBusy();
  void FailAndClose();
  void ShowResult(const char* key);
};

}  // namespace game
