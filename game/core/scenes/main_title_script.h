// The title screen's controller: resets the previous player, runs the panels, languages and sound switch.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/time/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

using UiObject = engine::Ref<engine::GameObject>;
using UiText = engine::Ref<engine::Text>;
using UiImage = engine::Ref<engine::Image>;

class MainTitleScript : public engine::Behaviour {
 public:
  // Panels and blocking images.
  UiObject LoginPanel, SignUpPanel, imagenBloqueo, LoadingScreen, imagenBloqueoLoading, ErrorPanel;
  UiObject panelLenguajes, panelActualizacion, imgActualizacion, panelCreditos;
  UiObject imagenBloqueadoraSesion, panelSesionExpirada;
  UiObject imagenBloqueadoraBanDevice, panelAlertaBaneoDispositivo;
  UiObject imagenBloqueoRecoleccionDatos, panelRecoleccionDatos, panelJugarComoInvitado;

  // Language buttons: the opener shows the chosen flag.
  UiImage imgMainLen, imgES, imgEN, imgCH, imgRU, imgJAP, imgAR, imgIND, imgIT;
  engine::Color colorActivo{1, 1, 1, 1};
  engine::Color colorInactivo{1, 1, 1, 0.9f};

  // Texts.
  UiText creditosTxt, programacionTxt, artText, communityTxt, agradecimientosTxt;
  UiText updateButtonText, updateAvailableTitle, updateAvailableDesc, olvideContrasenaTxt;
  UiText descBanDeviceText, terminosText, recoleccionText, terminosTextLogin, recoleccionTextLogin;
  UiText recoleccionDatosDesc, recoleccionDatosTitle, accederComoInvitadoTextButtonMainScreen;
  UiText jugarComoInvitadoText, jugarComoInvitadoDescription, accederComoInvitadoBtnText,
      terminosYCondicionesInvitado;
  UiText newGameButtonLabel, continueButtonLabel, createNewAccountLabel, usernameLabel, mailLabel,
      passwordLabel, signUpButtonLabel, loginLabel, usernameLoginLabel, passwordLoginLabel, loginButtonLabel;

  // Sound switch.
  std::shared_ptr<engine::Sprite> botonSonidoDesac, botonSonidoAct;
  engine::Ref<engine::Button> sonidoButton;

  // Further labels of the scene and their keys, set again with the controller's own on a language change.
  std::vector<std::pair<UiText, std::string>> sceneLabels;

  // The account forms' own parts the panel operations touch (the same objects the forms hold).
  UiObject loginFillFieldsText, signUpFillFieldsText;
  engine::Ref<engine::Button> loginButton;

  // The update test of the account checks, launched when the screen is made.
  std::function<engine::Task()> updateTest;

  // Places the loading package's screen template at the origin (the catalogue object holds the package).
  std::function<void()> placeLoadingScreen;
  void Awake() override;
  void Start() override;
  void Update() override;

  void ActivarPanelLogin();
  void DesactivarPanelLogin();
  void ActivarPanelRegistro();
  void DeactivarPanelRegistro();
  void EstadoPanelInvitado(bool estado);
  void EstadoPanelSesion(bool estado);
  void EstadoPanelLenguajes();
  void PanelCreditosEstado(bool estado);
  void ActivaPanelErrorConexion();
  void DesactivaPanelErrorConexion();
  void MuestraImagenCargando();
  void DesactivaImagenCargando();
  void ActivaTextoColeccionDeDatos();
  void DesactivaTextoColeccionDeDatos();
  void CambiaLenguaje(const std::string& len);
  void SwitchSonido();
  void GoToTerminos();
  void GoToContactUS();
  void MandaARestaurarContrasena();
  void GoToFBFanPage();
  void GoToUpdate();

  // The device-ban answer of the title form: exactly "ErrorType2" bans.
  static bool IsDeviceBanAnswer(std::string_view body) { return body == "ErrorType2"; }

 private:
  engine::Task CheckDeviceBan();
  void ShowDeviceLocked();
  void ShowUpdateNotice();
  void ApplyLabels();
  void LightLanguageButton(const std::string& len);
  void ShowSoundState();
  static void SetText(const UiText& label, std::string_view key);
};

// Shows or hides a scene object that may be missing.
void SetShown(const UiObject& object, bool shown);
bool IsShown(const UiObject& object);

}  // namespace game
