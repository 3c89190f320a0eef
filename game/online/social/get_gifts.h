// The mailbox of the house scenes: the gifts and notes waiting on the server, asked with a token and
// shown one entry each in its wrap (a note in its own look); an entry opens the gift card. It also owns
// the shared dimming overlay and the shared connection-error panel the online screens use.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/online/social/mailbox_reply.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ScriptManager;

class GetGifts : public engine::Behaviour {
 public:
  static void Register();
  static constexpr std::string_view kTag = "RoomLevelController";

  GetGifts();
  void Start() override;

  // Shows or hides the dimming overlay.
  void SwitchImagenBloqueadora(bool _valor);
  // The error panel's close control.
  void DesactivaPanelError();

  // The mailbox control: the handshake, then the mailbox request, then the rebuild.
  void IniciaChecandoRegalos();
  engine::Task PermisoParaChecarRegalos(std::string _username);
  engine::Task ChecaRegalos(std::string username, std::string _hash);
  // The grid emptied, then one entry per gift or note of the last reply read.
  void InstanciaRegalos();
  // A mailbox reply read whole and the entries rebuilt; false, with nothing changed, when it does not read.
  bool LeeRespuesta(std::string_view body);
  static std::string GetDataValue(std::string_view data, std::string_view index) {
    return mailbox::GetDataValue(data, index);
  }
  void ActivaPanelRegalos();
  void DesactivaPanelRegalos();
  void DesactivaPanelCartaCajaRegalo();

  std::vector<std::string> items, mensajes, contenidos;
  std::string checkGiftsURL, getKeyURL;
  // The entries' looks: a gift's entry takes its wrap's picture "Prefabs/Wrap<n>".
  engine::Ref<engine::GameObject> prefabRegalo, prefabNota;
  engine::Ref<engine::GameObject> panelRegalos, panelRegalosGRID, panelCajaRegalos, imgCargando;
  engine::Ref<engine::GameObject> imagenBloqueadora, imagenBloqueoGridRegalos, panelError;
  // The room's new-gift marker on the mail button.
  engine::Ref<engine::GameObject> indicadorNuevoRegalo;
  engine::Ref<engine::ScrollRect> scrollRegalos;
  engine::Ref<engine::Text> panelRegalosTitle, emptyMail;
  std::string password;
  engine::Ref<ScriptManager> scriptManager;
  std::optional<std::string> itemsDataString;
  std::string _mensajes, _contenidos;

 private:
  // Every way a check can fail: the panel closes and the shared error panel shows; no entry changes.
  void FallaChequeo();
  void ShowEmptyMail(bool shown);
  bool GridHoldsEntries() const;
  void AcomodaEntradas();
  std::vector<MailRecord> records_;
};

}  // namespace game
