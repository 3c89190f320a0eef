// The four status steps; their words are compared whole and case-sensitively.
#include "game/online/account/player_ban.h"

#include "engine/net/http_await.h"
#include "engine/text/number_parse.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/online/account/account_requests.h"
#include "game/online/account/auto_back_up_save_data.h"

namespace game {
namespace {

// The ban and device checks switch this on before their request and off after the reply, failed or
// not; the version and mail checks run without it.
void ShowUploadIndicator(bool shown) {
  AutoBackUpSaveData::ImagenProcesandoSubida(shown);
}

}  // namespace

// Equal numbers are not newer. The comparison is by decimal value, not by parts: 2.5 is greater
// than 2.45.
bool PlayerBan::IsNewerVersion(const std::string& answer, const std::string& own) {
  return engine::text::ParseDecimalOrZero(answer) > engine::text::ParseDecimalOrZero(own);
}

engine::Task PlayerBan::ChecaActualizaciones() {
  const engine::HttpReply reply =
      co_await GameServices::Http().GetAsync(GameSettings::PetsUrl("gameVersion2"));
  if (!reply.Ok()) co_return;
  GameManager& state = GameManager::Current();
  // The flag is only raised here; an answer that is not newer leaves it as it was.
  if (IsNewerVersion(reply.body, state.gameVersion)) state.necesitaActualizar = true;
}

// The name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle across the wait.
engine::Task PlayerBan::CheckBanStatus(std::string username) {
  ShowUploadIndicator(true);
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(GameSettings::PetsUrl("playerstatus"), UsernameField(username));
  // Any other body leaves the flag untouched, so a ban noted earlier is not lifted by this check.
  if (reply.Ok() && reply.body == "Error") GameManager::Current().banStatus = true;
  ShowUploadIndicator(false);
}

engine::Task PlayerBan::CheckDevice(std::string username, std::string uid) {
  ShowUploadIndicator(true);
  engine::FormFields fields = UsernameField(username);
  fields.emplace_back("uid", uid);
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(GameSettings::PetsUrl("uid"), fields);
  if (reply.Ok() && reply.body == "ErrorUID") GameManager::Current().multipleDeviceDetected = true;
  ShowUploadIndicator(false);
}

engine::Task PlayerBan::CheckMailBox(std::string username) {
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(GameSettings::PetsUrl("checkmailbox"), UsernameField(username));
  // Unlike the other flags, this one is assigned both ways: a reply with any other text clears it,
  // while a failed request keeps the old value.
  if (reply.Ok()) GameManager::Current().tieneRegalosEnBandeja = reply.body == "Tienes regalos nuevos";
}

}  // namespace game
