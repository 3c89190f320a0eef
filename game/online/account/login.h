// The title screen's log-in form: sends name, password digest and device, then enters the game.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "engine/ui/button.h"
#include "game/online/account/login_answer.h"

namespace game {

class MainTitleScript;
class CheckPetCreation;
class NextScene;

class Login : public engine::Behaviour {
 public:
  std::string inputUserName;
  std::string inputPassword;
  engine::Ref<engine::GameObject> fillFieldsTextLog;
  engine::Ref<engine::GameObject> userNotFoundTextLog;
  engine::Ref<MainTitleScript> mainTitleScript;
  engine::Ref<CheckPetCreation> checkPetCretion;
  engine::Ref<engine::Button> botonLogin;
  float gameVersionDownloaded = 0;
  std::string LoginURL;
  engine::Ref<NextScene> loadingManager;
  std::string deviceInfoID;
  // The text of its first child carries the message.
  engine::Ref<engine::GameObject> panelSesionYaIniciada;

  void Start() override;

  void RecibirUsuarioLogin(const std::string& _usuarioLogin);
  void RecibirPassLogin(const std::string& _passwordLogin);
  void EnviarDatos();
  void PermisoParaLogin(const std::string& _username);
  engine::Task LoginToDB(std::string username, std::string _password, std::string _deviceInfoID);
  static void PetCreatorTeleport(const std::string& escena);
  void DesactivaPanelSesionIniciada();

  // Seconds between an accepted log-in and the scene change.
  static constexpr float kEnterDelaySeconds = 1.0f;

 private:
  void HideResultLines();
  void ShowResultLine(const char* key);
  void Apply(const LoginAnswer& answer, const std::string& sentName);
  void ShowConnectionError(bool closePanel);
  void ShowSessionElsewhere();
  void SetButton(bool interactable);
  engine::Task EnterRoom(std::string sentName, std::string saveText);
};

}  // namespace game
