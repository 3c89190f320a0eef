// One log-in attempt at a time: the button stays off while the answer is awaited.
#include "game/online/account/login.h"

#include "engine/core/runtime.h"
#include "engine/net/http_await.h"
#include "engine/text/text_case.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/main_title_script.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/md5_sum.h"
#include "game/pet/creator/check_pet_creation.h"

namespace game {
namespace {

// A line without a Text component is still shown, with whatever it already displays.
void SetLine(const engine::Ref<engine::GameObject>& line, const char* key) {
  if (!line) return;
  if (auto* text = line->GetComponentInChildren<engine::Text>(true)) {
    text->SetText(CurrentLanguage::Table().getString(key));
  }
  line->SetActive(true);
}

}  // namespace

// References already set are kept; a scene search fills only the missing ones. LoginURL and the
// device id must be in place before the first attempt, because LoginToDB sends them as they stand.
void Login::Start() {
  deviceInfoID = GameServices::DeviceId();
  LoginURL = GameSettings::PetsUrl("loginv2");
  if (!loadingManager) loadingManager = NextScene::Find();
  if (!mainTitleScript) mainTitleScript = engine::FindObjectOfType<MainTitleScript>();
  if (!checkPetCretion) checkPetCretion = engine::FindObjectOfType<CheckPetCreation>();
}

void Login::HideResultLines() {
  SetShown(fillFieldsTextLog, false);
  SetShown(userNotFoundTextLog, false);
}

// Any edit of either field takes back both messages of the previous attempt.
void Login::RecibirUsuarioLogin(const std::string& _usuarioLogin) {
  HideResultLines();
  inputUserName = _usuarioLogin;
}

void Login::RecibirPassLogin(const std::string& _passwordLogin) {
  HideResultLines();
  inputPassword = _passwordLogin;
}

// The lower-cased name is written back to the field's member, so the name that is sent and the one
// later compared with the save's owner follow the same form. Nothing is sent while either field is
// empty.
void Login::EnviarDatos() {
  if (inputPassword.empty() || inputUserName.empty()) {
    SetLine(fillFieldsTextLog, "label_fill_fields");
    return;
  }
  inputUserName = engine::text::ToLowerInvariant(inputUserName);
  PermisoParaLogin(inputUserName);
}

// The argument is ignored; the attempt uses the members. Only the digest of the password is passed
// on.
void Login::PermisoParaLogin(const std::string& /*_username*/) {
  StartCoroutine(LoginToDB(inputUserName, Md5Sum(inputPassword), deviceInfoID));
}

void Login::SetButton(bool interactable) {
  if (botonLogin) botonLogin->SetInteractable(interactable);
}

// The texts are taken by value because the coroutine outlives the call that started it, and the
// digest is a temporary there. The button goes off before the request leaves, and from then on
// each outcome decides in Apply or EnterRoom whether it comes back.
engine::Task Login::LoginToDB(std::string username, std::string _password, std::string _deviceInfoID) {
  engine::FormFields fields = LoginFields(username, _password, _deviceInfoID);
  SetButton(false);
  auto pending = GameServices::Http().PostAsync(LoginURL, std::move(fields));
  if (mainTitleScript) mainTitleScript->MuestraImagenCargando();
  const engine::HttpReply reply = co_await pending;
  // The field is read again after the wait and may have changed meanwhile: if "ana" was sent and
  // the field now says "eva", a save owned by "ana" ends as kOtherUsersSave. The lowered name
  // needs its own variable, since LoginContext holds only views.
  const std::string typedName = engine::text::ToLowerInvariant(inputUserName);
  const LoginContext context{GameSettings::ReplyPassPhrase(), GameSettings::DataKey(),
                             GameManager::Current().gameVersion, typedName};
  const LoginAnswer answer = ReadLoginAnswer(reply, context, gameVersionDownloaded);
  // Entering a room has to wait, so it is handled here and not in Apply, which is a plain
  // function. It works with the name that was sent, not with the field.
  if (answer.outcome == LoginOutcome::kEnterRoom) {
    co_await EnterRoom(username, answer.saveText);
    co_return;
  }
  Apply(answer, username);
}

void Login::ShowConnectionError(bool closePanel) {
  if (!mainTitleScript) return;
  if (closePanel) mainTitleScript->DesactivarPanelLogin();
  mainTitleScript->ActivaPanelErrorConexion();
  mainTitleScript->DesactivaImagenCargando();
  SetShown(mainTitleScript->imagenBloqueo, true);
}

// Turns an outcome into what the screen shows. The loading picture goes first for each outcome;
// the button is given back only where another attempt can follow on this screen.
void Login::Apply(const LoginAnswer& answer, const std::string& sentName) {
  if (mainTitleScript) mainTitleScript->DesactivaImagenCargando();
  switch (answer.outcome) {
    case LoginOutcome::kConnectionError:
    case LoginOutcome::kDamagedReply:
      ShowConnectionError(true);
      SetButton(true);
      return;
    case LoginOutcome::kUserNotFound:
      SetLine(userNotFoundTextLog, "label_user_not_exists");
      SetButton(true);
      return;
    case LoginOutcome::kSessionElsewhere:
      ShowSessionElsewhere();
      SetButton(true);
      return;
    case LoginOutcome::kNewerSave:
    case LoginOutcome::kOtherUsersSave:
      if (checkPetCretion) SetShown(checkPetCretion->imagenBloqueo, false);
      ShowConnectionError(true);
      // False for kNewerSave, so the button stays off as LoginToDB left it; true for
      // kOtherUsersSave, so another name can be tried.
      SetButton(answer.outcome == LoginOutcome::kOtherUsersSave);
      return;
    case LoginOutcome::kCorruptSave:
      SetLine(userNotFoundTextLog, "label_corrupted_savedata");
      SetButton(true);
      return;
    // The button stays off because the scene is being left. The name and nuevoIngreso are set
    // before the scene change is asked for.
    case LoginOutcome::kCreatePet:
      GameManager::Current().username = sentName;
      GameManager::Current().nuevoIngreso = true;
      GoToScene(scenes::kPetCreator, false);
      return;
    // LoginToDB sends kEnterRoom to EnterRoom before Apply is called; the case keeps the switch
    // complete.
    case LoginOutcome::kEnterRoom:
    case LoginOutcome::kNothing:
      SetButton(true);
      return;
  }
}

// The save is handed over and the name set before the one-second delay, so both are in place when
// the room is asked for. Both texts are held by value across that wait.
engine::Task Login::EnterRoom(std::string sentName, std::string saveText) {
  if (mainTitleScript) mainTitleScript->DesactivaImagenCargando();
  GameManager::Current().username = sentName;
  if (checkPetCretion) {
    checkPetCretion->petDataDownloaded = std::move(saveText);
    checkPetCretion->Guardar();
  } else {
    StoreDownloadedSave(saveText);
  }
  GameManager::Current().nuevoIngreso = true;
  co_await engine::WaitForSeconds(kEnterDelaySeconds);
  GoToScene(scenes::kRoom1, false);
}

void Login::PetCreatorTeleport(const std::string& escena) {
  engine::Runtime::Current()->LoadScene(escena);
}

void Login::ShowSessionElsewhere() {
  SetShown(panelSesionYaIniciada, true);
  // Only the first child itself is looked at, not its descendants. The panel is shown even when it
  // has no child or the child has no Text.
  if (panelSesionYaIniciada && !panelSesionYaIniciada->transform().children().empty()) {
    auto& first = panelSesionYaIniciada->transform().children().front()->gameObject();
    if (auto* text = first.GetComponent<engine::Text>()) {
      text->SetText(CurrentLanguage::Table().getString("label_session_exist"));
    }
  }
  if (!mainTitleScript) return;
  mainTitleScript->DesactivarPanelLogin();
  mainTitleScript->DesactivaImagenCargando();
  SetShown(mainTitleScript->imagenBloqueo, true);
}

// Undoes ShowSessionElsewhere: the blocking picture switched on there stays until this is called.
// The log-in panel is not reopened here.
void Login::DesactivaPanelSesionIniciada() {
  SetShown(panelSesionYaIniciada, false);
  if (mainTitleScript) SetShown(mainTitleScript->imagenBloqueo, false);
}

}  // namespace game
