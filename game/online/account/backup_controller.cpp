// A failure closes the panel with the shared error panel; the game was saved on the device first, so
// nothing is lost.
#include "game/online/account/backup_controller.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_await.h"
#include "engine/platform/local_clock.h"
#include "engine/text/culture.h"
#include "engine/text/date_time_text.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/md5_sum.h"
#include "game/core/state/script_manager.h"
#include "game/online/account/account_requests.h"
#include "game/online/account/panel_texts.h"
#include "game/online/account/user_settings.h"
#include "game/online/social/get_gifts.h"

namespace game {
using account::Localised;
using account::Show;
using account::Write;

// Drives the manual backup from the panel's button to the server's answer. SubeArchivo checks the
// ban flags, marks the panel busy and saves on the device; a handshake then fetches a token, and
// UploadSaveData sends the save with the password's digest. The busy state is a disabled button
// plus the loading picture, and EndBusy undoes both on the ban, failure, wrong-password and
// success paths.
BackupController::BackupController()
    : requestURL(GameSettings::PetsUrl("SavePlayerDataActual")),
      password(GameSettings::ReplyPassPhrase()),
      permisoEnviarBackup(GameSettings::PetsUrl("preconfg")) {}

void BackupController::Start() {
  if (engine::Runtime* world = runtime()) scriptManager = world->FindObjectOfType<ScriptManager>();
}

std::string BackupController::NowText() {
  // The invariant culture keeps the month's short name in English, such as Mar, whatever language
  // the game or phone uses.
  return engine::text::FormatDateTime(engine::LocalClock::LocalNow(), "dd/MMM/yyyy HH:mm",
                                      engine::text::Culture::Invariant());
}

void BackupController::GetPass(const std::string& pwd) {
  upwd = pwd;
}

// Opening fills the texts in the current language, closes the settings window and refreshes the
// date line before the panel appears. Closing hides the last result, so it isn't still there at
// the next opening.
void BackupController::EstadoPanelBackup(bool estado) {
  if (estado) {
    account::LayOutForLanguage(textDescription.Get());
    Write(saveTextButton, "label_save_backup");
    Write(textDescription, "label_backup_description");
    Write(textTitle, "label_backup_title");
    Write(insertPWDText, "label_type_pwd");
    if (UserSettings* settings = userSettings.Get()) settings->EstadoVentanaAjustes(false);
    Show(loadingImg, false);
    if (engine::GameObject* panel = panelBackup.Get()) {
      const DataInicialization* manager = data.Get();
      // Without a data manager the date line gets an empty text.
      PlaceLastSaveDate(*panel, kBackupDateLinePlace, manager ? manager->FechaUltimoGuardado : std::string());
    }
  } else {
    Show(textSuccessGO, false);
    Show(loadingImg, false);
  }
  Show(panelBackup, estado);
}

void BackupController::SubeArchivo() {
  const GameManager& state = GameManager::Current();
  // Tested before anything is saved or sent, so a banned account or a second device stops here.
  if (state.banStatus || state.multipleDeviceDetected) return ShowBanPanel();
  if (engine::Button* button = saveBackupButton.Get()) button->SetInteractable(false);
  Show(loadingImg, true);
  DataInicialization* manager = data.Get();
  // The device save comes first; if it fails, no request is made.
  if (!manager || !manager->GuardarJuego()) return FailAndClose();
  LlamaCorrutinaEnviaPlayerData();
}

// Closes the backup panel and turns on the blocking picture before the ban panel is shown.
void BackupController::ShowBanPanel() {
  EndBusy();
  EstadoPanelBackup(false);
  account::LayOutForLanguage(tituloPanelBaneoText.Get());
  Write(tituloPanelBaneoText, "label_ups2");
  Write(descPanelBaneoText, "label_ban_description");
  if (GetGifts* gifts = getGifts.Get()) gifts->SwitchImagenBloqueadora(true);
  Show(panelBaneo, true);
}

void BackupController::LlamaCorrutinaEnviaPlayerData() {
  if (!GameManager::Current().playerData.empty())
    StartCoroutine(PermisoParaEnviarBackup(GameManager::Current().username));
}

engine::Task BackupController::PermisoParaEnviarBackup(std::string username) {
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(permisoEnviarBackup, UsernameField(username));
  // A reply that does not decrypt takes the same road as a refusal instead of leaving the panel busy.
  std::optional<std::string> token = ReadHandshakeToken(reply, password);
  if (!token) co_return FailAndClose();
  // The typed text is read only now, after the handshake, so an edit made during the wait still
  // counts. Only its digest is passed on.
  StartCoroutine(UploadSaveData(std::move(*token), Md5Sum(upwd)));
}

engine::Task BackupController::UploadSaveData(std::string token, std::string pwd) {
  const SaveUpload upload = SaveUpload::OfThisRun(std::move(token), std::move(pwd));
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(requestURL, upload.Fields());
  engine::Log::Info("backup upload: " + DescribeUploadReply(reply));
  // True tells the reader that a password went along, which makes a mismatch a case of its own:
  // the panel stays open and the button works again for another try.
  switch (ReadUploadAnswer(reply, true)) {
    case UploadAnswer::kNotStored:
      co_return FailAndClose();
    case UploadAnswer::kWrongPassword:
      EndBusy();
      co_return ShowResult("label_pwd_no_match");
    case UploadAnswer::kStored:
      break;
  }
  EndBusy();
  ShowResult("label_success_backup");
  // The line shows "Now" for this viewing, while the stored date gets the real time and appears at
  // the next opening.
  if (engine::GameObject* panel = panelBackup.Get()) PlaceLastSaveDate(*panel, kBackupDateLinePlace, "Now");
  if (DataInicialization* manager = data.Get()) {
    // Set before Guardar, so that the save written next includes the new date.
    manager->FechaUltimoGuardado = NowText();
    manager->Guardar();
  }
}

void BackupController::EndBusy() {
  if (engine::Button* button = saveBackupButton.Get()) button->SetInteractable(true);
  Show(loadingImg, false);
}

// Frees the button first, so the panel is usable when it is opened again. The error panel belongs
// to GetGifts; without one, the backup panel just closes.
void BackupController::FailAndClose() {
  EndBusy();
  if (GetGifts* gifts = getGifts.Get()) Show(gifts->panelError, true);
  EstadoPanelBackup(false);
}

// Takes a key of the language table, not a finished text, and writes it before the line becomes
// visible.
void BackupController::ShowResult(const char* key) {
  Write(textSuccessUpload, key);
  Show(textSuccessGO, true);
}

}  // namespace game
