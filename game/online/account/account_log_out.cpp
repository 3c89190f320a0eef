// Every failure keeps the device's data: only the server's word for a stored upload leads to the wipe.
// Reply bodies and tokens stay out of the log.
#include "game/online/account/account_log_out.h"

#include "engine/base/log.h"
#include "engine/net/http_await.h"
#include "game/core/house/data_inicializacion.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/md5_sum.h"
#include "game/online/account/account_requests.h"
#include "game/online/account/local_wipe.h"
#include "game/online/account/panel_texts.h"
#include "game/online/account/user_settings.h"
#include "game/online/social/get_gifts.h"

namespace game {

// The addresses are worked out once, when the component is made. The member password is the phrase
// used to read the handshake's reply; what the player types is kept in pwd.
AccountLogOut::AccountLogOut()
    : permisoEnviarBackup(GameSettings::PetsUrl("preconfg")),
      requestURLdata(GameSettings::PetsUrl("SPD3Actual")),
      logoutURL(GameSettings::PetsUrl("logout")),
      password(GameSettings::ReplyPassPhrase()) {}

void AccountLogOut::GetPassword(const std::string& typed) {
  pwd = typed;
}

std::string AccountLogOut::LastSaveDate() const {
  const DataInicialization* manager = data.Get();
  return manager ? manager->FechaUltimoGuardado : std::string();
}

// The ban is tested first, so a banned account is neither saved nor uploaded.
void AccountLogOut::SalirDelJuego() {
  const GameManager& state = GameManager::Current();
  if (state.banStatus) return WipeLocalAccountAndLeave();
  DataInicialization* manager = data.Get();
  // An upload of an older save text would lose what was played since, so a failed save stops here.
  if (!manager || !manager->GuardarJuego()) return ClosePanelAndShowError();
  PermisoParaEnviarBackup2(state.username);
}

void AccountLogOut::SalirDelJuegoEnExterior() {
  const GameManager& state = GameManager::Current();
  if (state.multipleDeviceDetected || state.banStatus) {
    // The log-out request takes its own copy of the name before the wipe starts, so clearing the
    // state cannot change it. The wipe does not wait for the server's answer.
    PermisoParaLogOut(state.username);
    return WipeLocalAccountAndLeave();
  }
  // This callback is optional, and calling an empty std::function would throw. It runs before
  // Guardar so that its changes are in place when the save is made.
  if (guardaInventariosMascota) guardaInventariosMascota();
  DataInicialization* manager = data.Get();
  if (!manager || !manager->Guardar()) {
    // With no fresh save nothing is uploaded, but the session on the server is still ended.
    PermisoParaLogOut(state.username);
    return ShowError();
  }
  StartCoroutine(BackupThenLogOut(state.username));
}

// The server log-out ends the session and every token it was given, so it goes once the upload is
// answered (whatever the answer); sent beside the handshake, it left the upload without a token.
engine::Task AccountLogOut::BackupThenLogOut(std::string username) {
  co_await Handshake(username, false);
  co_await LogOut(GameManager::Current().username);
}

// The argument is ignored; the name is the one the game state holds at the time of the call.
void AccountLogOut::PermisoParaLogOut(const std::string& /*username*/) {
  StartCoroutine(LogOut(GameManager::Current().username));
}

void AccountLogOut::PermisoParaEnviarBackup(const std::string& username) {
  StartCoroutine(Handshake(username, false));
}

void AccountLogOut::PermisoParaEnviarBackup2(const std::string& username) {
  // Hides the message of an earlier try, so it does not stand there while the new one runs.
  if (engine::Text* line = textoWrongPass.Get()) line->gameObject().SetActive(false);
  StartCoroutine(Handshake(username, true));
}

// Asks for a token and spends it on one of the two uploads. Without a readable token nothing is
// uploaded and the error is shown.
engine::Task AccountLogOut::Handshake(std::string username, bool withPassword) {
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(permisoEnviarBackup, UsernameField(username));
  std::optional<std::string> token = ReadHandshakeToken(reply, password);
  if (!token) {
    // Only a transport failure is logged here; a reply that arrived but gave no token just shows
    // the error.
    if (!reply.Ok())
      engine::Log::Warning("handshake: " + std::string(engine::TransportErrorName(reply.error)));
    co_return ClosePanelAndShowError();
  }
  if (!withPassword) {
    // Awaited, so BackupThenLogOut goes on only after the upload is answered. The password upload
    // below is started on its own, and this task ends without waiting for it.
    co_await UploadSaveData(std::move(*token));
    co_return;
  }
  // A missing or empty password stops here, so the digest of an empty text is never sent.
  if (!pwd || pwd->empty()) co_return ShowWrongPassword();
  StartCoroutine(UploadSaveData2(std::move(*token), Md5Sum(*pwd)));
}

engine::Task AccountLogOut::UploadSaveData2(std::string token, std::string passwordDigest) {
  const SaveUpload upload = SaveUpload::OfThisRun(std::move(token), std::move(passwordDigest));
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(requestURLdata, upload.Fields());
  engine::Log::Info("log-out upload: " + DescribeUploadReply(reply));
  switch (ReadUploadAnswer(reply, true)) {
    case UploadAnswer::kStored:
      co_return WipeLocalAccountAndLeave();
    case UploadAnswer::kWrongPassword:
      engine::Log::Warning("Error al subir archivo");
      co_return ShowWrongPassword();
    case UploadAnswer::kNotStored:
      engine::Log::Warning("Error al subir archivo");
      co_return ClosePanelAndShowError();
  }
}

engine::Task AccountLogOut::UploadSaveData(std::string token) {
  const SaveUpload upload = SaveUpload::OfThisRun(std::move(token), std::nullopt);
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(requestURLdata, upload.Fields());
  engine::Log::Info("save upload: " + DescribeUploadReply(reply));
  // The upload without password leaves the device's data alone even when it is stored. A transport
  // failure keeps the log-out panel as it is, while a refusal by the server also closes it.
  if (ReadUploadAnswer(reply, false) == UploadAnswer::kStored) {
    engine::Log::Info("Savedata actualizado");
  } else if (!reply.Ok()) {
    ShowError();
  } else {
    ClosePanelAndShowError();
  }
}

engine::Task AccountLogOut::LogOut(std::string username) {
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(logoutURL, UsernameField(username));
  if (!reply.Ok()) {
    engine::Log::Warning("server log-out: " + std::string(engine::TransportErrorName(reply.error)));
  }
  // The server can report a failure in a reply that arrived well, so the body is compared too. The
  // match is on the whole text; any other body counts as success.
  if (!reply.Ok() || reply.body == "error" || reply.body == "Ocurrio un error") ClosePanelAndShowError();
}

// Leaves the panel open and makes the log-out button usable again, so the player can correct the
// password and retry.
void AccountLogOut::ShowWrongPassword() {
  if (engine::Text* line = textoWrongPass.Get()) {
    line->SetText(account::Localised("label_pwd_no_match"));
    line->gameObject().SetActive(true);
  }
  if (UserSettings* settings = userSettings.Get())
    if (engine::Button* button = settings->botonLogOutBtn.Get()) button->SetInteractable(true);
}

void AccountLogOut::ClosePanelAndShowError() {
  if (UserSettings* settings = userSettings.Get()) settings->EstadoPanelLogOut(false);
  ShowError();
}

// The error panel belongs to GetGifts; where that component or its panel is absent, the failure is
// not shown on screen.
void AccountLogOut::ShowError() {
  if (GetGifts* gifts = getGifts.Get())
    if (engine::GameObject* panel = gifts->panelError.Get()) panel->SetActive(true);
}

}  // namespace game
