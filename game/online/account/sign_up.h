// The title screen's sign-up form and guest button: register the account, then open the pet creator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/online/account/email_test.h"
#include "game/online/account/sign_up_answer.h"

namespace game {

class MainTitleScript;
class NextScene;

class SignUp : public engine::Behaviour {
 public:
  std::string inputUsername;
  std::string inputPassword;
  std::string inputEmail;
  engine::Ref<engine::GameObject> fillFieldsText;
  engine::Ref<engine::GameObject> userYaExiste;
  engine::Ref<engine::GameObject> enterValidMailGO;
  engine::Ref<engine::GameObject> mailInUseGO;
  engine::Ref<MainTitleScript> mainTitleScript;
  engine::Ref<NextScene> loadingManager;
  std::string deviceInfoID;
  std::string CreateUserURL;
  std::string accederComoInvitado;

  void Start() override;

  void RecibirUsuario(const std::string& _usuario);
  void RecibirMail(const std::string& _mail);
  void RecibirPass(const std::string& _pass);
  void BotonEnviar();
  void PermisoParaSignUp(const std::string& _username);
  engine::Task CreateUser(SignUpRequest request);
  void AccessAsAGuest();
  engine::Task GetNewGuestUsername();
  // Covers the screen with the fade of the scene object "GameController", then opens the pet creator.
  engine::Task PetCreatorTeleport();

 private:
  void HideLines(bool mailInUseToo);
  void ShowConnectionError();
  void Apply(SignUpOutcome outcome, const std::string& userName);
};

}  // namespace game
