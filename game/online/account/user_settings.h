// The house scenes' settings window: audio and advanced-editing switches, the language and its flag,
// the credits' headings, the user and device lines, the web links and the log-out panel.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace game {

class AccountLogOut;
class ScriptManager;

// Where a panel's last-save-date line sits, from the panel's middle.
inline constexpr engine::Vector2 kLogOutDateLinePlace{-260, -214};

// Replaces the panel's "LastSaveDate" line with a new one reading "Last Save Date: \n" and `date`.
engine::Text& PlaceLastSaveDate(engine::GameObject& panel, engine::Vector2 place, const std::string& date);

class UserSettings : public engine::Behaviour {
 public:
  static void Register();

  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::ScrollRect> scrollRectSettings;
  engine::Ref<engine::GameObject> ventanaAjustes;
  engine::Ref<engine::Text> opcionesDeSonidoTxt, sonidoTxt, sfxTxt, lenguajeTxt, creditosTxt,
      programacionText, interfazDeUsuarioText, artistCommunityText, agradecimientoText,
      cerrarSesionTextAjustes;
  engine::Ref<engine::Button> botonLogOutBtn;
  engine::Ref<engine::Image> imgES, imgEN, imgRU, imgJP, imgCH, imgAR, imgIND, imgPORT, imgGERM, imgIT;
  engine::Color lengActivo = engine::Color::White();
  engine::Color lengInactivo{1, 1, 1, 0.3f};
  engine::Ref<engine::Toggle> toggleSonido, toggleEfectos;
  engine::Ref<engine::Toggle> toogleEdicionAvanzada;
  engine::Ref<engine::Text> panelConfigTitle;
  engine::Ref<engine::Text> usernameText, deviceIDText;
  engine::Ref<engine::Text> techSupportText;
  engine::Ref<engine::GameObject> panelLogOut;
  engine::Ref<engine::Text> TitlePanelLogOut, descPanelLogOut, botonLogOut, textoTypePass;
  // The window's log-out entry: the button that carries cerrarSesionTextAjustes.
  engine::Ref<engine::Button> botonCerrarSesion;
  // The core's log-out steps the panel's button starts.
  engine::Ref<AccountLogOut> logOut;

  void EstadoVentanaAjustes(bool estado);
  void SwicheaDescripcionesLeng(const std::string& lenguaje);
  void LeeConfig();
  void ActivaLenguaje(const std::string& lenguaje);
  void EstadoSonidos(bool valor);
  void EstadoEfectos(bool valor);
  void EstadoEdicionAvanzada(bool valor);
  void ReproduceSonidoBoton();
  void ReproduceSonidoVenta();
  void ReproduceSonidoFoto();
  void ReproduceSonidoConfirma();
  void ReproduceSonidoBasura();
  void GoToContirbutions();
  void GoToContactUS();
  void EstadoPanelLogOut(bool estado);
  void Desloguear();

  // The flag of a language name; none for a name without one.
  engine::Image* FlagOf(std::string_view lenguaje) const;
};

// The social page links of the settings window.
struct ZQFacebook {
  static void facebookpage();
  static void facebookgroup();
  static void speciallink(const std::string& link);
};

}  // namespace game
