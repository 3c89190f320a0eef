// The settings window: the audio and language live in Lenguajes and the current language and outlive
// the scene; the window itself only shows them.
#include "game/online/account/user_settings.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/platform/link_opener.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/script_manager.h"
#include "game/core/world/sonidos.h"
#include "game/online/account/account_log_out.h"
#include "game/online/account/panel_texts.h"

namespace game {
namespace {

using account::Localised;
using account::Show;
using account::Write;

// PlaceLastSaveDate both searches by this name and gives it to the new line, which is how the next
// call finds the line to replace.
constexpr std::string_view kDateLineName = "LastSaveDate";

const char* OperatingSystemName() {
#if defined(__linux__)
  return "Linux";
#elif defined(__APPLE__)
  return "macOS";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Unknown";
#endif
}

// An empty link opens nothing. Without the check, a missing "webSite" entry would leave the bare
// path "/contributions" to be opened.
void OpenSettingsLink(std::string_view name, std::string_view path = {}) {
  const std::string link = GameSettings::Get().Link(name);
  if (!link.empty()) engine::OpenLink(link + std::string(path));
}

}  // namespace

// Removes each child that bears the line's name, then builds a new one at an offset from the
// panel's middle. An empty date still leaves the heading in place.
engine::Text& PlaceLastSaveDate(engine::GameObject& panel, engine::Vector2 place, const std::string& date) {
  // Renamed and hidden at once, so the panel holds one line even before the old one is gone.
  while (engine::Transform* old = panel.transform().Find(kDateLineName)) {
    // The rename ends the loop: Find goes by name, and an object still waiting to be destroyed
    // would otherwise be found again.
    old->gameObject().SetName("");
    old->gameObject().SetActive(false);
    engine::Destroy(old->gameObject());
  }
  engine::Text& line = ui::MakeText(panel.transform(), std::string(kDateLineName),
                                    ui::Place::At(0.5f, 0.5f, 420, 90, place.x, place.y),
                                    "Last Save Date: \n" + date, 30, engine::TextAnchor::kMiddleLeft);
  line.SetRaycastTarget(false);
  return line;
}

void UserSettings::Register() {
  ScriptManager::RegisterManager<UserSettings>("userSettings", &ScriptManager::userSettings);
}

// Closing only rewrites the title and hides the window. Opening also fills it afresh from the
// stored language, audio switches and user data, so changes made while it was closed show up.
void UserSettings::EstadoVentanaAjustes(bool estado) {
  Write(panelConfigTitle, "label_settings");
  Show(ventanaAjustes, estado);
  if (!estado) return;
  SwicheaDescripcionesLeng(Lenguajes::lenguaje());
  LeeConfig();
  if (engine::ScrollRect* scroll = scrollRectSettings.Get()) scroll->SetVerticalNormalizedPosition(1);
  // The two lines are filled as a pair: if either label is missing, neither is written.
  if (usernameText && deviceIDText) {
    account::LayOutForLanguage(usernameText.Get());
    usernameText->SetText(Localised("label_username") + ": " + GameManager::Current().username);
    deviceIDText->SetText(std::string(OperatingSystemName()) + " " + GameServices::DeviceId());
  }
  if (engine::Button* entry = botonCerrarSesion.Get())
    entry->SetInteractable(GameManager::Current().canLogOut);
}

// Go by this table and not by the members' suffixes: "SimplifiedChinese" gives imgRU and "French"
// gives imgJP. A new language needs an entry here and in the list of names in
// SwicheaDescripcionesLeng.
engine::Image* UserSettings::FlagOf(std::string_view lenguaje) const {
  const std::pair<std::string_view, const engine::Ref<engine::Image>*> flags[] = {
      {"Spanish", &imgES},
      {"English", &imgEN},
      {"SimplifiedChinese", &imgRU},
      {"French", &imgJP},
      {"TraditionalChinese", &imgCH},
      {"Arabic", &imgAR},
      {"Indonesian", &imgIND},
      {"German", &imgGERM},
      {"Portuguese", &imgPORT},
      {"Italiano", &imgIT}};
  for (const auto& [name, flag] : flags)
    if (name == lenguaje) return flag->Get();
  return nullptr;
}

// The argument only picks the highlighted flag. Write is given a key and no language, so the
// current language has to be changed before this runs, as ActivaLenguaje does.
void UserSettings::SwicheaDescripcionesLeng(const std::string& lenguaje) {
  const std::pair<const engine::Ref<engine::Text>*, std::string_view> texts[] = {
      {&opcionesDeSonidoTxt, "label_sound_settings"},
      {&sonidoTxt, "label_sound"},
      {&sfxTxt, "label_sfx"},
      {&lenguajeTxt, "label_language"},
      {&creditosTxt, "label_credits"},
      {&panelConfigTitle, "label_settings"},
      {&programacionText, "label_credits1"},
      {&interfazDeUsuarioText, "label_credits2"},
      {&artistCommunityText, "label_credits3"},
      {&agradecimientoText, "label_credits4"},
      {&cerrarSesionTextAjustes, "label_log_out"},
      {&techSupportText, "label_tech_support"}};
  for (const auto& [label, key] : texts) Write(*label, key);
  const std::string_view names[] = {
      "Spanish",    "English", "SimplifiedChinese", "French",  "TraditionalChinese", "Arabic",
      "Indonesian", "German",  "Portuguese",        "Italiano"};
  bool known = false;
  for (std::string_view name : names) known = known || name == lenguaje;
  // An unknown name leaves the flags as they were; going on would dim them all.
  if (!known) return;
  // For "French", imgJP gets lengActivo and the other nine flags get lengInactivo, by default
  // white at 0.3 opacity. Flags that are not set are passed over.
  for (std::string_view name : names)
    if (engine::Image* flag = FlagOf(name)) flag->SetColor(name == lenguaje ? lengActivo : lengInactivo);
}

// The toggles are set without notifying, so showing the stored values does not count as the player
// switching them.
void UserSettings::LeeConfig() {
  if (engine::Toggle* music = toggleSonido.Get()) music->SetIsOnWithoutNotify(Lenguajes::sonido());
  if (engine::Toggle* effects = toggleEfectos.Get()) effects->SetIsOnWithoutNotify(Lenguajes::efectos());
}

// The language is stored and made current before the texts are rewritten; in the reverse order the
// labels would be written ahead of the change.
void UserSettings::ActivaLenguaje(const std::string& lenguaje) {
  Lenguajes::lenguaje() = lenguaje;
  CurrentLanguage::Change(lenguaje);
  SwicheaDescripcionesLeng(lenguaje);
}

// A Sonidos object, when there is one, carries out the change. Without one the value goes straight
// into Lenguajes, where LeeConfig reads it the next time the window opens.
void UserSettings::EstadoSonidos(bool valor) {
  if (Sonidos* sound = Sonidos::Find()) {
    sound->CambiaMusica(valor);
  } else {
    Lenguajes::sonido() = valor;
  }
}

// Works as EstadoSonidos does, for the effects switch.
void UserSettings::EstadoEfectos(bool valor) {
  if (Sonidos* sound = Sonidos::Find()) {
    sound->CambiaEfectos(valor);
  } else {
    Lenguajes::efectos() = valor;
  }
}

void UserSettings::EstadoEdicionAvanzada(bool valor) {
  GameManager::Current().advancedEdition = valor;
}

// This and the four methods after it stay silent when no Sonidos object is found.
void UserSettings::ReproduceSonidoBoton() {
  if (Sonidos* sound = Sonidos::Find()) sound->ReproduceSonidoBoton();
}
void UserSettings::ReproduceSonidoVenta() {
  if (Sonidos* sound = Sonidos::Find()) sound->ReproduceSonidoVenta();
}
void UserSettings::ReproduceSonidoFoto() {
  if (Sonidos* sound = Sonidos::Find()) sound->ReproduceSonidoFoto();
}
void UserSettings::ReproduceSonidoConfirma() {
  if (Sonidos* sound = Sonidos::Find()) sound->ReproduceSonidoConfirma();
}
void UserSettings::ReproduceSonidoBasura() {
  if (Sonidos* sound = Sonidos::Find()) sound->ReproduceSonidoBasura();
}

void UserSettings::GoToContirbutions() {
  OpenSettingsLink("webSite", "/contributions");
}

void UserSettings::GoToContactUS() {
  OpenSettingsLink("webSite");
}

// Showing and hiding share the steps down to the early return: the date line is rebuilt, the
// button enabled and the settings window closed in both cases. Only the texts are left for when
// the panel opens.
void UserSettings::EstadoPanelLogOut(bool estado) {
  if (engine::Runtime* world = runtime())
    if (ScriptManager* registry = world->FindObjectOfType<ScriptManager>()) scriptManager = registry;
  if (engine::GameObject* panel = panelLogOut.Get()) {
    // Without log-out steps the date is empty, and the line shows its heading alone.
    const AccountLogOut* steps = logOut.Get();
    PlaceLastSaveDate(*panel, kLogOutDateLinePlace, steps ? steps->LastSaveDate() : std::string());
  }
  // Undoes the disabling in Desloguear, so that logging out can be tried again.
  if (engine::Button* button = botonLogOutBtn.Get()) button->SetInteractable(true);
  Show(panelLogOut, estado);
  EstadoVentanaAjustes(false);
  if (!estado) return;
  account::LayOutForLanguage(descPanelLogOut.Get());
  Write(TitlePanelLogOut, "label_log_out");
  Write(botonLogOut, "label_log_out");
  Write(descPanelLogOut, "label_log_out_description");
  Write(textoTypePass, "label_type_pwd");
}

// The button is disabled before the steps start, so a second press cannot start them twice. It
// stays so until EstadoPanelLogOut runs again.
void UserSettings::Desloguear() {
  if (engine::Button* button = botonLogOutBtn.Get()) button->SetInteractable(false);
  if (AccountLogOut* steps = logOut.Get()) steps->SalirDelJuego();
}

void ZQFacebook::facebookpage() {
  OpenSettingsLink("facebook");
}

void ZQFacebook::facebookgroup() {
  OpenSettingsLink("facebookGroup");
}

// Takes a full address from the caller, where the two methods above look theirs up by name in
// GameSettings.
void ZQFacebook::speciallink(const std::string& link) {
  if (!link.empty()) engine::OpenLink(link);
}

}  // namespace game
