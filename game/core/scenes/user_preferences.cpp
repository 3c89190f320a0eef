// User preferences: first-launch defaults, language detection, routing and the local recovery.
#include "game/core/scenes/user_preferences.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/platform/local_clock.h"
#include "engine/platform/system_locale.h"
#include "engine/text/culture.h"
#include "engine/text/date_time_text.h"
#include "engine/text/json.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/next_scene.h"
#include "game/core/scenes/scene_names.h"
#include "game/core/state/blowfish_hex_text.h"
#include "game/core/state/data_visitor_initialization.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/save_data_json.h"

namespace game {
namespace {

// Decides at launch which preferences apply and which scene follows. Enabling the component starts
// EsperaYCarga, which reads the preferences file or creates it from defaults, pushes language and
// sound into the shared Lenguajes settings, and then starts ChecaSiHayMascotaCreada. That
// coroutine either leaves for a scene or opens the recovery panel, where CargaLocal restores the
// local save and Teleport drops it. The routed_ flag is set just before a scene change, so it
// stays false while the panel waits for the player.
void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}

std::string Localised(std::string_view key) {
  return CurrentLanguage::Table().getString(key);
}

}  // namespace

// The result is stored as the record's lenguaje and handed to CurrentLanguage::Change, so these
// spellings are data: altering one, even the odd "Italiano", would no longer match files already
// written.
std::string LanguageNameForDevice() {
  switch (engine::CurrentSystemLanguage()) {
    case engine::SystemLanguage::kChineseTraditional:
      return "TraditionalChinese";
    case engine::SystemLanguage::kSpanish:
      return "Spanish";
    case engine::SystemLanguage::kChineseSimplified:
      return "SimplifiedChinese";
    case engine::SystemLanguage::kFrench:
      return "French";
    case engine::SystemLanguage::kArabic:
      return "Arabic";
    case engine::SystemLanguage::kIndonesian:
      return "Indonesian";
    case engine::SystemLanguage::kItalian:
      return "Italiano";
    default:
      return "English";
  }
}

void UserPreferences::OnEnable() {
  if (!CurrentLanguage::ArchivoTarget().empty()) CurrentLanguage::Change(CurrentLanguage::Get());
  StartCoroutine("EsperaYCarga", EsperaYCarga());
}

void UserPreferences::Start() {
  started_ = true;
  GameServices::Data().CreateFolder(UserPrefsFile::kFolder);
  nextScene = NextScene::Find();
}

// Sets the live switches along with the record, since the first save writes the record as it
// stands and the sound callback runs without another AplicaPrefs. The language is filled in last
// by the detection, which also updates both places.
void UserPreferences::CreaPrefsPorDefecto() {
  userprefs = SaveDataUserPrefs{};
  userprefs.efectos = true;
  userprefs.sonido = true;
  Lenguajes::sonido() = true;
  Lenguajes::efectos() = true;
  userprefs.identifier = GameServices::DeviceId();
  userprefs.uname.clear();
  DetectaLenguajeDispositivo();
}

void UserPreferences::AplicaPrefs(const SaveDataUserPrefs& prefs) {
  Lenguajes::lenguaje() = prefs.lenguaje;
  Lenguajes::sonido() = prefs.sonido;
  Lenguajes::efectos() = prefs.efectos;
  CurrentLanguage::Change(Lenguajes::lenguaje());
}

engine::Task UserPreferences::EsperaYCarga() {
  co_await engine::WaitForSeconds(0.1f);
  std::optional<SaveDataUserPrefs> stored;
  // Read serves here as the validity check; CargaPrefs then reads the file again to fill the
  // record and the raw text and JSON members.
  if (GameServices::Data().Exists(archivo)) {
    stored = UserPrefsFile::Read(GameServices::Data(), GameSettings::DataKey());
    // A file that does not read as a record is replaced by first-launch defaults; the save is untouched.
    if (!stored) engine::Log::Warning("the user preferences are damaged and start again from the defaults");
  }
  if (stored) {
    CargaPrefs();
    AplicaPrefs(userprefs);
  } else {
    // The defaults must exist before they are written, and the file must be written before
    // CargaPrefs reads it back. After that, both branches leave the members filled from the file.
    CreaPrefsPorDefecto();
    co_await engine::EndOfFrame();
    GuardaPrefsPrimeraVez();
    CargaPrefs();
  }
  // Runs after either branch has set the sound switches, so the speakers follow the loaded or
  // default values. The callback is optional.
  if (aplicarSonido) aplicarSonido();
  StartCoroutine("ChecaSiHayMascotaCreada", ChecaSiHayMascotaCreada());
}

// Collects the live settings into the record before writing, so changes made elsewhere in
// Lenguajes are kept. An empty username does not erase the stored one: with uname "Ana" and nobody
// logged in, "Ana" is written again.
void UserPreferences::GuardaPrefs() {
  userprefs.lenguaje = Lenguajes::lenguaje();
  userprefs.sonido = Lenguajes::sonido();
  userprefs.efectos = Lenguajes::efectos();
  userprefs.identifier = GameServices::DeviceId();
  const std::string& name = GameManager::Current().username;
  if (!name.empty()) userprefs.uname = name;
  UserPrefsFile::Write(GameServices::Data(), userprefs, GameSettings::DataKey());
}

// Writes the record untouched, unlike GuardaPrefs, which would first overwrite it from the live
// settings.
void UserPreferences::GuardaPrefsPrimeraVez() {
  UserPrefsFile::Write(GameServices::Data(), userprefs, GameSettings::DataKey());
}

void UserPreferences::CargaPrefs() {
  GameServices::Data().CreateFolder(UserPrefsFile::kFolder);
  jsonStringPrefs = GameServices::Data().ReadText(archivo).value_or("");
  jsonStringDesencriptadoPrefs = DecryptFromHexText(jsonStringPrefs, GameSettings::DataKey());
  // Text that is no valid record leaves userprefs and itemDataPrefs as they were, although the two
  // string members already hold the new text.
  if (auto prefs = UserPrefsFile::FromJson(jsonStringDesencriptadoPrefs)) {
    userprefs = *prefs;
    itemDataPrefs = engine::text::ParseJson(jsonStringDesencriptadoPrefs).value_or(engine::text::Json());
  }
}

void UserPreferences::DetectaLenguajeDispositivo() {
  const std::string name = LanguageNameForDevice();
  userprefs.lenguaje = name;
  Lenguajes::lenguaje() = name;
  CurrentLanguage::Change(name);
}

engine::Task UserPreferences::ChecaSiHayMascotaCreada() {
  auto& data = GameServices::Data();
  // The marker file is checked first and outranks any save. It is deleted before the wait, so the
  // next launch does not take this branch again.
  if (data.Exists(datosMascotaNuevo)) {
    data.Delete(datosMascotaNuevo);
    GameManager::Current().sessionExpired = true;
    co_await engine::WaitForSeconds(2);
    routed_ = true;
    GoToScene(scenes::kMainTitle, false);
    co_return;
  }
  // A stored save text wins over the recovery file, so the panel appears only when preferences
  // hold no save.
  if (!GameServices::Prefs().GetString("SaveData").empty()) {
    routed_ = true;
    GoToScene(scenes::kRoom1, false);
    co_return;
  }
  if (data.Exists(datosMascota)) {
    // No scene is chosen here: the coroutine ends and the panel's buttons carry on through
    // InicializaCargaLocal or Teleport.
    MuestraPanelRecuperacion();
    co_return;
  }
  co_await engine::WaitForSeconds(2);
  routed_ = true;
  GoToScene(scenes::kMainTitle, false);
}

void UserPreferences::MuestraPanelRecuperacion() {
  if (auto* dim = imgBloqueo.Get()) dim->SetActive(true);
  if (auto* panel = panelExistePartida.Get()) panel->SetActive(true);
  SetLabel(textoBotonLocal, Localised("label_from_local"));
  SetLabel(textoBotonLogin, Localised("label_from_login"));
  std::string when;
  // The time stays empty when the file's write time cannot be had; the message is then shown
  // without it. Otherwise the UTC time is cut to whole seconds, moved to local time and written in
  // the device's culture.
  if (auto written = GameServices::Data().LastWriteTime(datosMascota)) {
    const auto utc = std::chrono::time_point_cast<std::chrono::seconds>(*written);
    when = engine::text::DefaultDateTimeText(
        engine::LocalClock::ToLocal(engine::text::UtcTime(utc.time_since_epoch())),
        engine::text::Culture::ByName(engine::CurrentCultureName()));
  }
  SetLabel(textoDescripcion, Localised("label_recover_msg1") + when + "." + Localised("label_recover_msg2"));
  SetLabel(recomendacionText, Localised("label_recover_recom"));
}

void UserPreferences::InicializaCargaLocal() {
  StartCoroutine("CargaLocal", CargaLocal());
}

// Deletes the recovery file before leaving, so the panel does not offer that save again on a later
// launch.
void UserPreferences::Teleport(const std::string& escena) {
  GameServices::Data().Delete(datosMascota);
  routed_ = true;
  GoToScene(escena, true);
}

engine::Task UserPreferences::CargaLocal() {
  // Both buttons are disabled first: a second press could start another load, or let Teleport
  // delete the file while this one runs.
  if (auto* b = botonLocal.Get()) b->SetInteractable(false);
  if (auto* b = botonLogin.Get()) b->SetInteractable(false);
  auto& data = GameServices::Data();
  const std::string saveText = data.ReadText(datosMascota).value_or("");
  const std::string plain = DecryptFromHexText(saveText, GameSettings::DataKey());
  // On this and the next failure path the recovery file is kept and nothing is stored.
  if (!DataVisitorInitialization::IsValidJson(plain)) {
    engine::Log::Warning("the locally kept save cannot be read; the title screen follows");
    routed_ = true;
    engine::Runtime::Current()->LoadScene(scenes::kMainTitle);
    co_return;
  }
  // Text can be valid JSON and still not fit the save record, so the conversion needs its own
  // catch.
  try {
    itemData = ReadSaveTree(plain);
    ProgresoProv = ReadSaveRecord(itemData);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("the locally kept save cannot be read: ") + e.what());
    routed_ = true;
    engine::Runtime::Current()->LoadScene(scenes::kMainTitle);
    co_return;
  }
  auto& state = GameManager::Current();
  state.nuevoIngreso = true;
  // The type is checked before get, which would throw outside the try block for a username that is
  // not text.
  if (itemData.contains("username") && itemData["username"].is_string()) {
    state.username = itemData["username"].get<std::string>();
  }
  // The encrypted text is passed on exactly as read, not the decrypted one, to the preferences,
  // the game state and the provisional file.
  GameServices::Prefs().SetString("SaveData", saveText);
  state.playerData = saveText;
  data.WriteText(progresoProvisional, saveText);
  co_await engine::WaitForSeconds(1);
  co_await engine::WaitForSeconds(1);
  // Deleted only after the text has been handed to those three places; deleting earlier could lose
  // the save if the app closed in between.
  data.Delete(datosMascota);
  co_await engine::WaitForSeconds(1);
  routed_ = true;
  GoToScene(scenes::kRoom1, true);
}

}  // namespace game
