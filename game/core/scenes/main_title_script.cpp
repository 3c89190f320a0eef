// The title screen's panels, language switch, sound switch and start-up checks.
#include "game/core/scenes/main_title_script.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/net/http_await.h"
#include "engine/platform/frame_rate.h"
#include "engine/platform/link_opener.h"
#include "game/core/locale/current_language.h"
#include "game/core/locale/lang.h"
#include "game/core/scenes/main_title_state.h"
#include "game/core/scenes/ui_kit.h"
#include "game/core/state/game_manager.h"
#include "game/core/state/game_services.h"
#include "game/core/state/game_settings.h"
#include "game/core/state/run_random.h"
#include "game/core/world/sonidos.h"

namespace game {
namespace {

// Runs the title screen from its start-up checks to its panels and outgoing links. Awake sends the
// device-ban request, Start opens a new session, applies the language and clears the previous
// player, and Update watches GameManager's flags to raise the update and device-lock panels. Panel
// operations write their texts through SetText, which reads the current language table, so the
// language has to change before labels are rewritten. The language and sound choices live in
// Lenguajes, outside this object, and Start reads them back.
void OpenSitePage(std::string_view path) {
  // Trailing slashes come off because the paths passed in begin with one: "site//" joined to
  // "/contactus" gives "site/contactus".
  std::string site = GameSettings::Get().Link("webSite");
  while (!site.empty() && site.back() == '/') site.pop_back();
  // The empty test comes first, since an unset site would otherwise leave a bare path to open.
  if (site.empty() || !engine::OpenLink(site + std::string(path))) {
    engine::Log::Warning("the web-site link is not set or could not be opened");
  }
}

// An unset link is not tested for here; the result of OpenLink alone decides whether the warning
// is logged.
void OpenNamedLink(std::string_view name) {
  if (!engine::OpenLink(GameSettings::Get().Link(name))) {
    engine::Log::Warning("the \"" + std::string(name) + "\" link is not set or could not be opened");
  }
}

}  // namespace

void SetShown(const UiObject& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A missing object counts as hidden, so Update keeps calling its show method while the flag
// stands.
bool IsShown(const UiObject& object) {
  return object && object->activeSelf();
}

// The key is looked up at the time of the call, so a label keeps its old wording after a language
// change until something sets it again.
void MainTitleScript::SetText(const UiText& label, std::string_view key) {
  if (label) label->SetText(CurrentLanguage::Table().getString(key));
}

void MainTitleScript::Awake() {
  engine::FrameRate::SetTarget(60);
  if (updateTest) StartCoroutine(updateTest());
  StartCoroutine(CheckDeviceBan());
}

engine::Task MainTitleScript::CheckDeviceBan() {
  engine::FormFields fields;
  fields.emplace_back("devID", GameServices::DeviceId());
  const engine::HttpReply reply =
      co_await GameServices::Http().PostAsync(GameSettings::PetsUrl("chdev"), fields);
  // A failed request is treated like any answer other than the ban: the coroutine ends and the
  // flags stay as they were.
  if (!reply.Ok() || !IsDeviceBanAnswer(reply.body)) co_return;
  GameManager::Current().banStatus = true;
  // This is the flag Update polls, so the lock panel comes back on the next frame if something
  // hides it.
  GameManager::Current().dispositivoBaneado = true;
  ShowDeviceLocked();
}

void MainTitleScript::Start() {
  GameManager& state = GameManager::Current();
  // Emptied first because the new identifier is appended; without this, a second visit to the
  // title would lengthen the old one.
  state.gameSession = "";
  state.gameSession->append(NewRunIdentifier(RunRandom()));
  if (placeLoadingScreen) placeLoadingScreen();
  ShowSoundState();
  // A language already chosen in this run wins over CurrentLanguage. Going through CambiaLenguaje
  // also fills the labels and lights the matching button.
  CambiaLenguaje(Lenguajes::lenguaje().empty() ? CurrentLanguage::Get() : Lenguajes::lenguaje());
  if (Sonidos* sounds = Sonidos::Find()) sounds->ReproducePantallaInicialTitulo();
  ClearPreviousPlayer();
  // The flag is read after ClearPreviousPlayer, so it must survive that reset for the panel to
  // appear.
  if (state.sessionExpired) EstadoPanelSesion(true);
}

void MainTitleScript::Update() {
  const GameManager& state = GameManager::Current();
  // The IsShown test keeps the texts from being rewritten on every frame while the notice is open.
  if (state.necesitaActualizar && !IsShown(panelActualizacion)) ShowUpdateNotice();
  if (state.dispositivoBaneado && !IsShown(panelAlertaBaneoDispositivo)) ShowDeviceLocked();
}

void MainTitleScript::ShowUpdateNotice() {
  SetShown(panelActualizacion, true);
  SetShown(imgActualizacion, true);
  if (updateAvailableDesc) {
    const bool arabic = CurrentLanguage::Get() == LanguageNames::kArabic;
    ui::InicializarTextoMultilinea(*updateAvailableDesc, arabic, false, !arabic);
  }
  // ApplyLabels does not list these three labels itself, so they are fetched whenever the notice
  // is raised.
  SetText(updateAvailableTitle, "label_update_available");
  SetText(updateAvailableDesc, "label_update_available_desc");
  SetText(updateButtonText, "label_update");
}

void MainTitleScript::ShowDeviceLocked() {
  SetText(descBanDeviceText, "label_device_locked");
  SetShown(panelAlertaBaneoDispositivo, true);
  SetShown(imagenBloqueadoraBanDevice, true);
}

// The blocker imagenBloqueo is shared with the registration, guest and credits panels, and closing
// one of them drops it. Close the open panel before raising another, or the second loses its
// blocker.
void MainTitleScript::ActivarPanelLogin() {
  SetText(terminosTextLogin, "label_terminos_y_condiciones");
  SetText(recoleccionTextLogin, "label_recoleccion_datos");
  // Set here and in the registration panel because ActivaTextoColeccionDeDatos fills in the
  // description but not this title.
  SetText(recoleccionDatosTitle, "label_recoleccion_datos");
  SetText(olvideContrasenaTxt, "label_forgot_password");
  SetShown(LoginPanel, true);
  SetShown(loginFillFieldsText, false);
  SetShown(imagenBloqueo, true);
  if (loginButton) loginButton->SetInteractable(true);
  SetShown(panelLenguajes, false);
}

void MainTitleScript::DesactivarPanelLogin() {
  SetShown(LoginPanel, false);
  SetShown(loginFillFieldsText, false);
  SetShown(imagenBloqueo, false);
}

void MainTitleScript::ActivarPanelRegistro() {
  SetText(terminosText, "label_terminos_y_condiciones");
  SetText(recoleccionText, "label_recoleccion_datos");
  SetText(recoleccionDatosTitle, "label_recoleccion_datos");
  SetShown(panelLenguajes, false);
  SetShown(SignUpPanel, true);
  SetShown(signUpFillFieldsText, false);
  SetShown(imagenBloqueo, true);
}

void MainTitleScript::DeactivarPanelRegistro() {
  SetShown(SignUpPanel, false);
  SetShown(signUpFillFieldsText, false);
  SetShown(imagenBloqueo, false);
}

void MainTitleScript::EstadoPanelInvitado(bool estado) {
  SetShown(panelJugarComoInvitado, estado);
  SetShown(imagenBloqueo, estado);
  if (!estado) return;
  SetText(jugarComoInvitadoText, "label_play_as_a_guest");
  SetText(jugarComoInvitadoDescription, "label_play_as_a_guest_description");
  SetText(accederComoInvitadoBtnText, "label_access_as_a_guest");
  SetText(terminosYCondicionesInvitado, "label_terminos_y_condiciones");
}

void MainTitleScript::EstadoPanelSesion(bool estado) {
  SetShown(panelSesionExpirada, estado);
  SetShown(imagenBloqueadoraSesion, estado);
  // Closing the panel uses up the flag; left set, it would reopen the panel the next time the
  // title starts.
  if (!estado) GameManager::Current().sessionExpired = false;
}

void MainTitleScript::EstadoPanelLenguajes() {
  if (IsShown(panelLenguajes)) {
    SetShown(panelLenguajes, false);
    return;
  }
  // Reapplying the current language before the panel appears brings the highlighted button and the
  // opener's flag up to date.
  CambiaLenguaje(CurrentLanguage::Get());
  SetShown(panelLenguajes, true);
}

void MainTitleScript::PanelCreditosEstado(bool estado) {
  SetShown(panelCreditos, estado);
  SetShown(imagenBloqueo, estado);
  if (!estado) return;
  SetText(creditosTxt, "label_credits");
  SetText(programacionTxt, "label_credits1");
  SetText(artText, "label_credits2");
  SetText(communityTxt, "label_credits3");
  SetText(agradecimientosTxt, "label_credits4");
}

void MainTitleScript::ActivaPanelErrorConexion() {
  SetShown(ErrorPanel, true);
}

void MainTitleScript::DesactivaPanelErrorConexion() {
  SetShown(ErrorPanel, false);
  SetShown(imagenBloqueo, false);
}

// The loading picture has its own blocker, so it can come and go over an open form without
// disturbing imagenBloqueo.
void MainTitleScript::MuestraImagenCargando() {
  SetShown(LoadingScreen, true);
  SetShown(imagenBloqueoLoading, true);
}

void MainTitleScript::DesactivaImagenCargando() {
  SetShown(LoadingScreen, false);
  SetShown(imagenBloqueoLoading, false);
}

void MainTitleScript::ActivaTextoColeccionDeDatos() {
  SetShown(panelRecoleccionDatos, true);
  SetShown(imagenBloqueoRecoleccionDatos, true);
  SetText(recoleccionDatosDesc, "label_recoleccion_datos_descripcion");
}

void MainTitleScript::DesactivaTextoColeccionDeDatos() {
  SetShown(panelRecoleccionDatos, false);
  SetShown(imagenBloqueoRecoleccionDatos, false);
}

void MainTitleScript::CambiaLenguaje(const std::string& len) {
  Lenguajes::lenguaje() = len;
  // This must come before ApplyLabels, which reads its strings from the current language's table.
  CurrentLanguage::Change(len);
  ApplyLabels();
  LightLanguageButton(len);
}

void MainTitleScript::ApplyLabels() {
  // The list holds pointers to the fields, so it uses whatever labels are bound at the time of the
  // call; unbound ones are skipped by SetText.
  const std::vector<std::pair<UiText*, std::string_view>> labels = {
      {&newGameButtonLabel, "label_new_game"},
      {&continueButtonLabel, "label_continue"},
      {&createNewAccountLabel, "label_create_account"},
      {&usernameLabel, "label_username"},
      {&usernameLoginLabel, "label_username"},
      {&mailLabel, "label_email"},
      {&passwordLabel, "label_password"},
      {&passwordLoginLabel, "label_password"},
      {&signUpButtonLabel, "label_sign_up"},
      {&loginLabel, "label_login"},
      {&loginButtonLabel, "label_login"},
      {&creditosTxt, "label_credits"},
      {&programacionTxt, "label_credits1"},
      {&artText, "label_credits2"},
      {&communityTxt, "label_credits3"},
      {&agradecimientosTxt, "label_credits4"},
      {&olvideContrasenaTxt, "label_forgot_password"},
      {&accederComoInvitadoTextButtonMainScreen, "label_play_as_a_guest"},
      {&jugarComoInvitadoText, "label_play_as_a_guest"},
      {&jugarComoInvitadoDescription, "label_play_as_a_guest_description"},
      {&accederComoInvitadoBtnText, "label_access_as_a_guest"},
      {&terminosYCondicionesInvitado, "label_terminos_y_condiciones"},
  };
  for (const auto& [label, key] : labels) SetText(*label, key);
  // These run last, so a label that is also in the list above ends up with the key given in
  // sceneLabels.
  for (const auto& [label, key] : sceneLabels) SetText(label, key);
}

void MainTitleScript::LightLanguageButton(const std::string& len) {
  // This table alone ties a language to its image: kSimplifiedChinese lights imgRU and kFrench
  // lights imgJAP. A new language needs a row here and a larger array size.
  const std::array<std::pair<std::string_view, UiImage*>, 8> buttons = {{
      {LanguageNames::kSpanish, &imgES},
      {LanguageNames::kEnglish, &imgEN},
      {LanguageNames::kTraditionalChinese, &imgCH},
      {LanguageNames::kSimplifiedChinese, &imgRU},
      {LanguageNames::kFrench, &imgJAP},
      {LanguageNames::kArabic, &imgAR},
      {LanguageNames::kIndonesian, &imgIND},
      {LanguageNames::kItalian, &imgIT},
  }};
  const UiImage* chosen = nullptr;
  for (const auto& [name, button] : buttons) {
    if (name == len) chosen = button;
  }
  // An unknown language leaves the opener's flag and the button colours untouched.
  if (!chosen) return;
  if (imgMainLen && *chosen) imgMainLen->SetSprite((*chosen)->sprite());
  // Fields are compared by address, so exactly one row matches. For kFrench, imgJAP gets
  // colorActivo and the other seven get colorInactivo, which by default differs just in its alpha
  // of 0.9.
  for (const auto& [name, button] : buttons) {
    if (*button) (*button)->SetColor(button == chosen ? colorActivo : colorInactivo);
  }
}

void MainTitleScript::ShowSoundState() {
  if (!sonidoButton) return;
  if (auto* picture = sonidoButton->gameObject().GetComponent<engine::Image>()) {
    picture->SetSprite(Lenguajes::sonido() ? botonSonidoAct : botonSonidoDesac);
  }
}

void MainTitleScript::SwitchSonido() {
  // The music setting alone decides the new state, and effects follow it, so the two agree
  // afterwards even if they differed before.
  const bool on = !Lenguajes::sonido();
  // The music and effect speakers of the run switch together (on the kept "Database" object).
  if (Sonidos* sounds = Sonidos::Find()) sounds->CambiaAmbos(on);
  Lenguajes::sonido() = on;
  Lenguajes::efectos() = on;
  // Called after the settings are stored, because the picture is chosen from Lenguajes::sonido().
  ShowSoundState();
}

void MainTitleScript::GoToTerminos() {
  OpenSitePage("/terminosycondiciones");
}
void MainTitleScript::GoToContactUS() {
  OpenSitePage("/contactus");
}
void MainTitleScript::MandaARestaurarContrasena() {
  OpenSitePage("/resetpassword");
}
void MainTitleScript::GoToFBFanPage() {
  OpenNamedLink("facebook");
}
void MainTitleScript::GoToUpdate() {
  OpenNamedLink("store");
}

}  // namespace game
