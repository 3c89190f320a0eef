// The gift card ("PanelCartaRegalo"): one received gift or note with its sender, message, item, date and
// quantity. Accepting asks the server whether the gift still waits, reports the acceptance and only then
// puts the wrap and the gift into the inventories (or credits a reward bag), counts it and saves;
// declining reports the refusal after a confirmation. A gift leaves the mailbox only on the server's
// answer, so a failed step keeps it waiting there and here.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class GetGifts;
class GiftPrefabInstance;
class Inventario;
class ItemDB;
class ScriptManager;

class GiftCard : public engine::Behaviour {
 public:
  static constexpr std::string_view kPanelName = "PanelCartaRegalo";
  // The wrap item each wrap becomes in the bag.
  static int WrapItem(int wrap);

  GiftCard();
  void Start() override;

  // An entry opened: the card shows and takes its values.
  void MuestraRegalo(const GiftPrefabInstance& entry);
  void ChecaSiExisteRegalo1();
  engine::Task ChecaSiExisteRegalo(std::string id, std::string username, std::string itemID,
                                   std::string contained);
  void IniciaActualizaBaseDatosRegaloRecibido();
  engine::Task UpdateReceivedGift(std::string id, std::string username, std::string itemID,
                                  std::string fecha);
  void AnadeItemAInventario();
  void InitWraps() { idWrapToAdd = WrapItem(wrapAAnadir); }
  void ActivaConfirmacionDeclinar();
  void DesactivaConfirmacionDeclinar();
  void IniciaActualizaBaseDatosRegaloDeclinado();
  engine::Task UpdateDeclinedGift(std::string id, std::string username, std::string itemID,
                                  std::string fecha);
  void DesactivaPanelGiftCard();

  std::string contenidoRecibido;
  engine::Ref<engine::Image> iconoItemRecibido;
  engine::Ref<engine::Text> mensajeRecibido, remitente, fechaRecibido, nombreDelItem;
  std::string remitenteStr;
  engine::Ref<engine::Text> cantidadRecibida;
  int qCantidadRecibida = 1;
  engine::Ref<Inventario> inventario;
  engine::Ref<ItemDB> database;
  std::string stringItemID;
  int itemIDAnadir = 0;
  int wrapAAnadir = 0;
  int idWrapToAdd = 0;
  engine::Ref<engine::GameObject> panelErrorRegalo;
  engine::Ref<GetGifts> getGifts;
  std::string stringItemDBRegalosID;
  engine::Ref<engine::GameObject> loadingImageGO;
  engine::Ref<engine::Button> botonAceptar, botonCancelar, botonDesactivarPanel;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> loadingImagePanelDeclinar;
  std::string updateGiftAsReceivedURL, updateGiftAsDeclinedURL, checkifGiftExistsURL;
  engine::Ref<engine::Button> botonGiftCard, eliminarButton;
  engine::Ref<engine::GameObject> panelConfirmacionDeclinarRegalo;
  engine::Ref<engine::Image> iconoItemRecibidoDeclinar;
  engine::Ref<engine::Button> botonResponder;
  std::string password;

 private:
  void LockButtons(bool locked);
  // A check or report that failed: the card closes, its error panel shows, the buttons unlock.
  void FallaAceptar();
  // Closing the card after an accept.
  void CierraTrasAceptar();
  bool CreditRewardBag(int id, int units);
  void AddUnits(int id, int units);
  void CountAndSave();
  void DestroyOpenedEntry();
};

// The confirmation of a decline: its question in the player's language each time it shows.
class PanelDeclinarRegalo : public engine::Behaviour {
 public:
  void OnEnable() override;
  engine::Ref<engine::Text> descripcion;
};

}  // namespace game
