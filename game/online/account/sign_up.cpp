// Sign-up and guest requests run without a button lock; each answer is handled on its own.
#include "game/online/account/sign_up.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_await.h"
#include "engine/text/text_case.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/fading.h"
#include "game/core/scenes/main_title_script.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"

namespace game {
namespace {

// The text is written while the line is still hidden, so it appears at once in the current
// language. A line that was never assigned is skipped, and one without a text child is shown as it
// is.
void ShowLine(const engine::Ref<engine::GameObject>& line, const char* key) {
  if (!line) return;
  if (auto* text = line->GetComponentInChildren<engine::Text>(true)) {
    text->SetText(CurrentLanguage::Table().getString(key));
  }
  line->SetActive(true);
}

}  // namespace

void SignUp::Start() {
  deviceInfoID = GameServices::DeviceId();
  CreateUserURL = GameSettings::PetsUrl("signup");
  accederComoInvitado = GameSettings::PetsUrl("generateRandomPlayer");
  SetShown(fillFieldsText, false);
  // References assigned by the scene's builder are kept; only empty ones are searched for.
  // BuildMainTitle sets mainTitleScript but not loadingManager.
  if (!mainTitleScript) mainTitleScript = engine::FindObjectOfType<MainTitleScript>();
  if (!loadingManager) loadingManager = NextScene::Find();
}

void SignUp::HideLines(bool mailInUseToo) {
  SetShown(userYaExiste, false);
  SetShown(fillFieldsText, false);
  SetShown(enterValidMailGO, false);
  if (mailInUseToo) SetShown(mailInUseGO, false);
}

void SignUp::RecibirUsuario(const std::string& _usuario) {
  HideLines(true);
  inputUsername = _usuario;
}

void SignUp::RecibirMail(const std::string& _mail) {
  HideLines(false);
  inputEmail = _mail;
}

void SignUp::RecibirPass(const std::string& _pass) {
  HideLines(true);
  inputPassword = _pass;
}

// All four lines are hidden before the checks, since three of them share one place in the panel
// and would overlap. Empty fields are tested before the address, so a blank address asks for the
// fields to be filled rather than for a valid address.
void SignUp::BotonEnviar() {
  HideLines(true);
  if (inputEmail.empty() || inputUsername.empty() || inputPassword.empty()) {
    ShowLine(fillFieldsText, "label_fill_fields");
    return;
  }
  if (!TestEmail::IsEmail(inputEmail)) {
    ShowLine(enterValidMailGO, "label_enter_valid_email");
    return;
  }
  PermisoParaSignUp(inputUsername);
}

// The argument is not used: the request is built from the stored fields, which the Recibir methods
// fill when editing ends.
void SignUp::PermisoParaSignUp(const std::string& /*_username*/) {
  StartCoroutine(CreateUser(
      SignUpRequest::ForPlayer(inputUsername, inputEmail, inputPassword, deviceInfoID, SignUpDateText())));
}

// The request is held by value because its userName is still needed after the wait for the reply.
// Players and guests both pass through here.
engine::Task SignUp::CreateUser(SignUpRequest request) {
  if (mainTitleScript) mainTitleScript->MuestraImagenCargando();
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(CreateUserURL, request.Fields());
  Apply(ReadSignUpAnswer(reply, GameSettings::ReplyPassPhrase()), request.userName);
}

// The blocker is set last, so it ends up shown whatever the three calls before it do.
void SignUp::ShowConnectionError() {
  if (!mainTitleScript) return;
  mainTitleScript->DeactivarPanelRegistro();
  mainTitleScript->ActivaPanelErrorConexion();
  mainTitleScript->DesactivaImagenCargando();
  SetShown(mainTitleScript->imagenBloqueo, true);
}

// A connection error leaves before the switch, as ShowConnectionError takes the loading picture
// away itself. Its case below only keeps the list of outcomes complete. kNothing just removes the
// loading picture and leaves the form as it stands.
void SignUp::Apply(SignUpOutcome outcome, const std::string& userName) {
  if (outcome == SignUpOutcome::kConnectionError) return ShowConnectionError();
  if (mainTitleScript) mainTitleScript->DesactivaImagenCargando();
  switch (outcome) {
    case SignUpOutcome::kUserExists:
      return ShowLine(userYaExiste, "label_user_exists");
    case SignUpOutcome::kEmailInUse:
      return ShowLine(mailInUseGO, "label_email_already_in_use");
    case SignUpOutcome::kCreated:
      // Both values must be in the GameManager before the teleport starts, because that ends in a
      // change of scene. ForPlayer has already lower-cased a typed name; a guest's name still has
      // the server's spelling, so "Guest7" becomes "guest7" here.
      GameManager::Current().nuevoIngreso = true;
      GameManager::Current().username = engine::text::ToLowerInvariant(userName);
      StartCoroutine(PetCreatorTeleport());
      return;
    case SignUpOutcome::kConnectionError:
    case SignUpOutcome::kNothing:
      return;
  }
}

void SignUp::AccessAsAGuest() {
  StartCoroutine(GetNewGuestUsername());
}

// Two requests in a row: the first fetches a name, the second registers it through CreateUser. The
// whole body of the first reply is taken as the name. The loading picture goes off between them
// and CreateUser puts it on again.
engine::Task SignUp::GetNewGuestUsername() {
  if (mainTitleScript) mainTitleScript->MuestraImagenCargando();
  const engine::HttpReply reply = co_await GameServices::Http().GetAsync(accederComoInvitado);
  if (!reply.Ok()) {
    ShowConnectionError();
    co_return;
  }
  if (mainTitleScript) mainTitleScript->DesactivaImagenCargando();
  co_await CreateUser(SignUpRequest::ForGuest(reply.body, GameSettings::Get().Get("guestMailDomain"),
                                              deviceInfoID, SignUpDateText()));
}

engine::Task SignUp::PetCreatorTeleport() {
  engine::GameObject* controller = engine::Runtime::Current()->Find("GameController");
  Fading* fading = controller ? controller->GetComponent<Fading>() : nullptr;
  if (fading) {
    // BeginFade returns the seconds to wait, so the scene changes only once that time has passed.
    co_await engine::WaitForSeconds(fading->BeginFade(1));
  } else {
    engine::Log::Warning("the title has no fade overlay; the pet creator opens at once");
  }
  GoToScene(scenes::kPetCreator, false);
}

}  // namespace game
