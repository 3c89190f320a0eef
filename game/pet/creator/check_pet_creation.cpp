// The pet-creation road: has the account a pet, which version, a token, the download, then "Room1".
#include "game/pet/creator/check_pet_creation.h"

#include "engine/base/log.h"
#include "engine/core/runtime.h"
#include "engine/net/http_await.h"
#include "engine/net/http_client.h"
#include "engine/text/text_case.h"
#include "game/core/scenes/main_title_script.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_manager_helpers.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/morvel_crypto.h"
#include "game/core/state/save_data_json.h"

namespace game {
namespace {

// Accepts only text that is a number to its end: "2.5" gives 2.5, while "2.5b" uses 3 of 4
// characters and gives none. Empty or out-of-range text makes std::stof throw, which also gives
// none.
std::optional<float> ParseVersion(std::string_view text) {
  try {
    std::size_t used = 0;
    const float value = std::stof(std::string(text), &used);
    if (used != text.size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

engine::FormFields OneField(const char* name, std::string value) {
  engine::FormFields fields;
  fields.emplace_back(name, std::move(value));
  return fields;
}

}  // namespace

bool IsSaveOfAccount(std::string_view saveText, std::string_view account) {
  // Without an account name there is nothing to compare, so a save can't match before sign-in.
  if (saveText.empty() || account.empty()) return false;
  try {
    const engine::text::Json tree = ReadSaveTree(DecryptFromHexText(saveText, GameSettings::DataKey()));
    const auto name = tree.find("username");
    // Only the account's name is lowered; the save's is compared as it stands. Account "Toby"
    // matches a save holding "toby" but not one holding "Toby". The type is tested first because
    // get would throw on a non-string.
    return name != tree.end() && name->is_string() &&
           name->get<std::string>() == engine::text::ToLowerInvariant(account);
  } catch (const std::exception&) {
    // Text that does not decrypt or parse is an expected answer here, not an error for the caller.
    return false;
  }
}

// Callers that need the account checked go through Guardar, which tests before calling this.
void StoreDownloadedSave(const std::string& saveText) {
  if (!GameServices::Prefs().SetString(kSaveDataPreference, saveText)) {
    engine::Log::Error("the downloaded save could not be stored on the device");
  }
  // Set even when the preference could not be written, so this run still plays with the downloaded
  // save.
  GameManager::Current().playerData = saveText;
}

CheckPetCreation::CheckPetCreation()
    : checkURL(GameSettings::PetsUrl("checkpetcreated")),
      toCheckFriendURL(GameSettings::PetsUrl("checkvisitorsd")),
      getPetHomeURL(GameSettings::PetsUrl("getpethome")),
      getKeyURL(GameSettings::PetsUrl("preconfg")),
      password(GameSettings::ReplyPassPhrase()) {}

// Searches only for references still unset, so ones assigned beforehand are kept.
void CheckPetCreation::Start() {
  if (!loadingManager) loadingManager = engine::FindObjectOfType<NextScene>();
  if (!mainTitleScript) mainTitleScript = engine::FindObjectOfType<MainTitleScript>();
}

bool CheckPetCreation::Guardar() {
  // An empty or foreign text must never take the place of the pet on this device.
  if (!IsSaveOfAccount(petDataDownloaded, GameManager::Current().username)) {
    engine::Log::Error("the downloaded save is not a save of this account; the device keeps its own");
    return false;
  }
  StoreDownloadedSave(petDataDownloaded);
  return true;
}

// Starts the road. Each step is a coroutine that starts the next one only on success; every
// refusal goes through ErrorEnding.
void CheckPetCreation::ChecaCreacionMascota() {
  StartCoroutine(CheckCreation(GameManager::Current().username));
}

void CheckPetCreation::InicializaDescargaMascota() {
  // The block and the loading mark go up before the first request of the download and stay until
  // ErrorEnding or the scene change.
  SetShown(imagenBloqueo, true);
  SetShown(imagenLoadingMascotaDescargada, true);
  StartCoroutine(
      ChecaDisponibilidadMascota(typedUserName ? typedUserName() : GameManager::Current().username));
}

// Takes down this component's own block and mark first, then raises the title's block with the
// connection error panel. The reason is only logged.
void CheckPetCreation::ErrorEnding(const char* why) {
  engine::Log::Warning(why);
  SetShown(imagenBloqueo, false);
  SetShown(imagenLoadingMascotaDescargada, false);
  if (MainTitleScript* title = mainTitleScript.Get()) {
    title->DesactivarPanelLogin();
    SetShown(title->imagenBloqueo, true);
    title->ActivaPanelErrorConexion();
  }
}

void CheckPetCreation::Teleport(std::string_view scene) {
  // The target has to be stored before the loader scene is requested, since the holder carries it
  // there.
  if (NextScene* holder = loadingManager.Get()) holder->nextScene = std::string(scene);
  engine::Runtime::Current()->LoadScene(scenes::kSceneLoader);
}

engine::Task CheckPetCreation::CheckCreation(std::string username) {
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(checkURL, OneField("usernamePost", std::move(username)));
  if (!reply.Ok()) co_return ErrorEnding("Error al procesar la peticion");
  // Only the exact body "0" means no pet and leads to the creator; any other good reply goes on to
  // the download.
  if (reply.body == "0") {
    engine::Log::Info("Mandando a escena de creacion");
    co_return Teleport(scenes::kPetCreator);
  }
  InicializaDescargaMascota();
}

engine::Task CheckPetCreation::ChecaDisponibilidadMascota(std::string userToCheck) {
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(toCheckFriendURL, OneField("visiting", std::move(userToCheck)));
  if (!reply.Ok() || reply.body == "Error") co_return ErrorEnding("Error al procesar la peticion");
  const std::optional<float> stored = ParseVersion(GetDataValue(reply.body, "version:").value_or(""));
  const std::optional<float> own = ParseVersion(GameManager::Current().gameVersion);
  // A version that is no number ends the road like any other refusal, not with the screen blocked.
  if (!stored || !own) co_return ErrorEnding("Error al procesar la peticion");
  // Only a newer save is refused: stored 2.4 against own 2.3 stops here, while equal or older
  // versions go on.
  if (*stored > *own) co_return ErrorEnding("Error, version no compatible");
  StartCoroutine(PermisoParaDescargarMascota(GameManager::Current().username));
}

engine::Task CheckPetCreation::PermisoParaDescargarMascota(std::string username) {
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(getKeyURL, OneField("username", username));
  if (!reply.Ok() || reply.body == "error" || reply.body == "Ocurrio un error")
    co_return ErrorEnding("Error al procesar la peticion");
  // The reply holds the token encrypted under the pass phrase; a reply that does not decrypt gives
  // none and ends the road before any download.
  const std::optional<std::string> token = MorvelCrypto::TryDecryptReply(reply.body, password);
  if (!token) co_return ErrorEnding("Error al procesar la peticion");
  StartCoroutine(DescargaMascotaForanea(*token, GameManager::Current().username));
}

engine::Task CheckPetCreation::DescargaMascotaForanea(std::string hash, std::string username) {
  engine::FormFields fields;
  fields.emplace_back("username", std::move(username));
  fields.emplace_back("hash", std::move(hash));
  const engine::HttpReply reply = co_await GameServices::Http().PostAsync(getPetHomeURL, std::move(fields));
  if (!reply.Ok()) co_return ErrorEnding("Error al procesar la peticion");
  // Kept in the member because Guardar reads it from there, after the wait.
  petDataDownloaded = reply.body;
  co_await engine::WaitForSeconds(kStepSeconds);
  engine::Log::Info("Entrando en juego");
  // The gate before the game: when the text is refused, Room1 is not loaded and the device's own
  // save is untouched.
  if (!Guardar()) co_return ErrorEnding("the downloaded save is not this account's");
  co_await engine::WaitForSeconds(kStepSeconds);
  // Reached two seconds after the reply at the earliest, one before the store and one after it.
  Teleport(scenes::kRoom1);
}

}  // namespace game
