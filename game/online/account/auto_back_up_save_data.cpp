// The minute timer and the silent uploads; none of them shows anything or touches the device's save
// unless the server said it stored the upload.
#include "game/online/account/auto_back_up_save_data.h"

#include "engine/base/log.h"
#include "engine/net/http_await.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_state.h"
#include "game/core/state/script_manager.h"
#include "game/online/account/account_requests.h"
#include "game/online/account/local_wipe.h"
#include "game/online/account/player_ban.h"

namespace game {
namespace {
// Runs the account work behind a house scene: a repeating timer for the version test, starters for
// the ban, device and upload steps, and static uploads for other callers. The automatic upload
// goes from LlamaCorrutinaEnviaPlayerData to PermisoParaEnviarBackup, which fetches a token, and
// on to UploadSaveData. UploadSaveDataLogOut sends no token and is the one upload here that can
// wipe the device. The upload indicator's handle lives in the run's state, apart from any
// component.
struct UploadIndicator {
  engine::Ref<engine::GameObject> figure;
};
}  // namespace

// Returns a changeable reference, so the indicator can be registered by assigning to it.
engine::Ref<engine::GameObject>& AutoBackUpSaveData::mascotitaCargando() {
  return RunState::Current().Get<UploadIndicator>().figure;
}

void AutoBackUpSaveData::Register() {
  ScriptManager::RegisterManager<AutoBackUpSaveData>("autoBackup", &ScriptManager::autoBackup);
}

// Deliberately empty body: the uploads call it in pairs around their request, but nothing changes
// on screen.
void AutoBackUpSaveData::ImagenProcesandoSubida(bool /*estado*/) {}

AutoBackUpSaveData::AutoBackUpSaveData()
    : password(GameSettings::ReplyPassPhrase()), permisoEnviarBackup(GameSettings::PetsUrl("preconfg")) {}

void AutoBackUpSaveData::Start() {
  // The delay and the period are the same, so the tests fall at 60, 120, 180 seconds and so on,
  // with none at the start itself.
  InvokeRepeating([this] { LlamaCorrutinaChecaActualizacion(); }, kCheckPeriodSeconds, kCheckPeriodSeconds);
}

void AutoBackUpSaveData::LlamaCorrutinaChecaActualizacion() {
  // The name is tested at each tick, not when the timer is set, so a player who logs in later is
  // picked up at the next tick.
  if (!GameManager::Current().username.empty()) StartCoroutine(PlayerBan::ChecaActualizaciones());
}

void AutoBackUpSaveData::LlamaCorrutinaChecaStatus() {
  const std::string& username = GameManager::Current().username;
  if (!username.empty()) StartCoroutine(PlayerBan::CheckBanStatus(username));
}

void AutoBackUpSaveData::LlamaCorrutinaChecaDispositivo() {
  const std::string& username = GameManager::Current().username;
  if (!username.empty()) StartCoroutine(PlayerBan::CheckDevice(username, GameServices::DeviceId()));
}

void AutoBackUpSaveData::LlamaCorrutinaEnviaPlayerData() {
  // The coroutine takes the name by value, so the handshake keeps the one held at this moment.
  if (!GameManager::Current().playerData.empty())
    StartCoroutine(PermisoParaEnviarBackup(GameManager::Current().username));
}

engine::Task AutoBackUpSaveData::PermisoParaEnviarBackup(std::string username) {
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(permisoEnviarBackup, UsernameField(username));
  const std::optional<std::string> token = ReadHandshakeToken(reply, password);
  if (!token) co_return;
  // Read after the wait: the upload carries the save text as it is when the token arrives, not as
  // it was when the handshake began.
  const GameManager& state = GameManager::Current();
  StartCoroutine(UploadSaveDataDB::UploadSaveData(state.username, state.playerData, state.gameVersion,
                                                  state.bundleVersion, *token));
}

engine::Task UploadSaveDataDB::UploadSaveData(std::string username, std::string savedata, std::string gmv,
                                              std::string bundleVersion, std::string hash) {
  // No password is set, so Fields leaves pwd out; the token travels as key.
  SaveUpload upload{.fname = std::move(username),
                    .data = std::move(savedata),
                    .gmv = std::move(gmv),
                    .bundleVersion = std::move(bundleVersion),
                    .key = std::move(hash)};
  AutoBackUpSaveData::ImagenProcesandoSubida(true);
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(GameSettings::PetsUrl("SavePlayerDataActual"), upload.Fields());
  // Passing false means that even a wrong-password word counts as not stored. The outcome goes
  // only to the log.
  if (ReadUploadAnswer(reply, false) != UploadAnswer::kStored)
    engine::Log::Warning("the automatic save upload was not stored: " + DescribeUploadReply(reply));
  AutoBackUpSaveData::ImagenProcesandoSubida(false);
}

engine::Task UploadSaveDataDB::UploadSaveDataLogOut(std::string username, std::string savedata,
                                                    std::string gmv) {
  // The parameters are held by value across this wait, so what is uploaded is the save given by
  // the caller, even if the game's state changes meanwhile.
  co_await engine::WaitForSeconds(kLogOutDelaySeconds);
  // Version bundle, password and token stay unset, which leaves exactly three fields in the
  // request.
  SaveUpload upload{.fname = std::move(username), .data = std::move(savedata), .gmv = std::move(gmv)};
  AutoBackUpSaveData::ImagenProcesandoSubida(true);
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(GameSettings::PetsUrl("SavePlayerDataActual"), upload.Fields());
  // Settles the answer first and ends the indicator call before the wipe, because the wipe also
  // leaves the scene.
  const bool stored = ReadUploadAnswer(reply, false) == UploadAnswer::kStored;
  AutoBackUpSaveData::ImagenProcesandoSubida(false);
  if (stored) {
    WipeLocalAccountAndLeave();
  } else {
    engine::Log::Warning("the log-out upload was not stored, the device keeps its data: " +
                         DescribeUploadReply(reply));
  }
}

engine::FormFields PetLookUpload::Fields() const {
  // The order of the rows is the order of the fields in the request. The table holds pointers, so
  // each string is copied only once, into its field, and empty values are sent too.
  const std::pair<const char*, const std::string*> order[] = {{"hash", &_hash},
                                                              {"cabezaPost", &_cabeza},
                                                              {"bocaPost", &_boca},
                                                              {"ojoPost", &_ojo},
                                                              {"pestanaPost", &_pestanas},
                                                              {"cejaPost", &_cejas},
                                                              {"generoPost", &_genero},
                                                              {"colorPost", &_color},
                                                              {"colorCejaPost", &_colorCeja},
                                                              {"orejaPost", &_orejas},
                                                              {"patronPost", &_patron},
                                                              {"narizPost", &_nariz},
                                                              {"usernamePost", &_username},
                                                              {"nombrePost", &_nombrePet}};
  engine::FormFields fields;
  for (const auto& [name, value] : order) fields.emplace_back(name, *value);
  return fields;
}

// Takes the look by value, so the coroutine owns its strings however long the caller's copy lives.
engine::Task UploadPetDB::ActualizaMascotaDB(PetLookUpload look) {
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(GameSettings::PetsUrl("uploadpet"), look.Fields());
  if (!reply.Ok()) {
    engine::Log::Warning("the pet upload failed: " + std::string(engine::TransportErrorName(reply.error)));
  } else {
    engine::Log::Info(reply.body == "Mascota ya existe" ? "the pet look was updated"
                                                        : "the pet look was added");
  }
}

}  // namespace game
