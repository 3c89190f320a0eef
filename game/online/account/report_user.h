// The report window of a visited home: the player reports the home's owner (the visited save's
// "username") and the server records it; a success window thanks the player, and a failure shows the
// shared connection-error panel.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class GetGifts;
class ScriptManager;

class ReportUser : public engine::Behaviour {
 public:
  ReportUser();
  void Start() override;

  engine::Ref<engine::GameObject> panelReporte;
  engine::Ref<engine::Text> tituloPanelReporte, descripcionReportar, textBotonReportar;
  engine::Ref<engine::Button> BotonReporte;
  engine::Ref<engine::GameObject> panelReporteExitoso;
  engine::Ref<engine::Text> tituloReporteExitoso, descripcionReporteExitoso;
  std::string URLReportUser;
  std::string password;
  engine::Ref<ScriptManager> scriptManager;

  void EstadoVentanaReporte(bool estado);
  void EstadoVentanaReporteExitoso(bool estado);
  void Reportar();
  void PermisoParaReportar();
  engine::Task EnviaReporte(std::string username, std::string reportedUser, std::string devID);

 private:
  GetGifts* Mailbox() const;
  void SetButton(bool interactable);
  void FailWithErrorPanel();
};

}  // namespace game
