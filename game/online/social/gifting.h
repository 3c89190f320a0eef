// The gift sender of the house and visited-home scenes: an inventory slot dropped on the gift box opens
// the flow (quantity and friend, message, wrap); the send asks a token, takes the units out and saves,
// then posts the gift. A refused or failed send puts every unit back and saves; a sent one grants the
// experience, charges the wrap and counts toward the gifts-sent trophies. It also sends notes: the
// answer to a gift card, or a line to the owner of the visited home.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/net/http_reply.h"
#include "engine/net/http_request.h"
#include "engine/time/task.h"

namespace engine {
class Button;
class Image;
class InputField;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class Friends;
class ScriptManager;

// How a gift request ended, as the sender must treat it.
enum class GiftReply {
  kSent,      // the server stored it
  kRefused,   // "Device error", "ID NOT FOUND", an error word or an empty body: nothing stored
  kNoAnswer,  // a transport error: the server may or may not have it
};
// Only a body the server sends for a stored row counts as sent.
GiftReply ReadGiftReply(const engine::HttpReply& reply);

// The wraps' prices: the price and whether it is in star coins, for wraps 1 to 9.
struct WrapPrice {
  int price = 0;
  bool starCoins = false;
};
std::optional<WrapPrice> WrapPriceOf(int wrap);

// The experience a sent gift or note grants, and the popup's number (the quantity, up to 35).
int GiftExperience(int quantity);
int GiftPopupNumber(int quantity);

// The composed lines of the panels in the language; none for a language outside the eight.
std::optional<std::string> SendLine(std::string_view language, int quantity, const std::string& itemName);
std::optional<std::string> WriteToLine(std::string_view language, const std::string& userName);

class GiftCard;
// The scene's gift card, whose sender a note answers; none in a scene without the mailbox.
GiftCard* SceneGiftCard(const engine::Component& from);

// The owner of the visited home a note goes to; empty outside a visit.
std::string VisitedOwner();

// Messages and notes leave without the separators the server's records use.
std::string WithoutRecordMarks(std::string_view text);

// What a gift or note request says before the sender's save and the versions, which each sender adds
// when its units are out.
struct GiftRequestHead {
  std::string tipo, item, sender, recipient, sentDate, received, receivedDate, message, contained;
  int quantity = 0, wrap = 0;
};
// Its first fields, in the order the server reads them, with the token as "hash".
engine::FormFields GiftRequestFields(const GiftRequestHead& head, const std::string& token);

class Gifting : public engine::Behaviour {
 public:
  static void Register();

  Gifting();
  void Start() override;
  void Update() override;

  // The state of one flow (kept from one send to the next).
  engine::Ref<engine::GameObject> GOobtenido;
  std::string tipoInventarioAExtraer;  // "inventario", "closet" or "food"
  int cantidadRegalar = 1;
  int cantidadMaximaRegalar = 0;
  std::string contenido;  // the content text; empty for plain items
  std::shared_ptr<engine::Sprite> iconoItemRegalar;
  std::string nombreItemRegalar;
  int indexDelItem = 0;
  std::string itemAEnviar2;  // the item number as text; "305" for a note
  std::string destinatario;
  std::string mensaje;
  std::string tipo = "1";
  std::string remitente, fechaDeEnvio, recibido, fechaDeRecibido;
  int envoltorioAEnviar = 0;
  int costoADescontarWrapping = 0;
  bool envoltorioType = false;  // the wrap is paid in star coins
  bool sendingNoteVisiting = false;
  std::string EnviarRegaloURL, permisoEnviarRegaloURL, password;

  // Scene objects of the flow.
  engine::Ref<Friends> friends;
  engine::Ref<ScriptManager> scriptManager;
  engine::Ref<engine::GameObject> cajaEnviandoRegaloGO;
  engine::Ref<engine::Button> botonSendGift;
  engine::Ref<engine::Text> destinatarioText;
  engine::Ref<engine::GameObject> destinatarioTextGO;
  engine::Ref<engine::Text> descripcionRegalo;
  engine::Ref<engine::GameObject> DescripcionRegaloGO, iconoItemRegalandoGO, panelQtyRegalos;
  engine::Ref<engine::Button> enviarRegaloFinalButton, enviarNotaFinalButton, botonCerrarPanelEscribirMensaje,
      botonCerrarPanelResponder, botonEnviarConEnvoltorio;
  engine::Ref<engine::Image> botonIncrementaQtyRegalar, botonDecrementaQtyRegalar;
  std::shared_ptr<engine::Sprite> botonMasQtyRegalarEnabled, botonMasQtyRegalarDisabled,
      botonMenosQtyRegalarEnabled, botonenossQtyRegalarDisabled;
  // The panels.
  engine::Ref<engine::Text> cantidadRegalarText;
  engine::Ref<engine::GameObject> panelMensajeRegalo, imagenBloqueadoraMensaje, imagenBloqueadoraEnvoltorio;
  engine::Ref<engine::Text> descripcionPanelMensaje, introduceMensajePlaceHolder;
  engine::Ref<engine::InputField> inputText, inputTextNota;
  engine::Ref<engine::Image> iconoItemRegalarPanelMensaje;
  engine::Ref<engine::GameObject> panelMensajeResponder, imagenBloqueadoraMensajeResponder;
  engine::Ref<engine::Text> replyToText, inputPlaceholderAnswerGift;
  std::shared_ptr<engine::Sprite> notaSprite;
  engine::Ref<engine::GameObject> panelEnvoltorios;
  engine::Ref<engine::Text> wrappingText, selectWrappingText;
  engine::Ref<engine::GameObject> panelImagesBGWraps;
  // Custom items go only to players with the VIP ticket: this panel offers it, over the dimming image.
  engine::Ref<engine::GameObject> panelItemNeeded, imagenBloqueadora;
  engine::Ref<engine::Text> buyButtonTextPanelNeeded, itemNeededText;
  engine::Ref<engine::GameObject> notificationBox;
  engine::Ref<engine::Image> notifBoxImg;
  engine::Ref<engine::Text> notifBoxText;
  std::shared_ptr<engine::Sprite> cajaRegaloSprite, cajaInventarioSprite;

  // The friend panel opened for a visit hides the gift parts.
  void OcultaParteDeRegalo();
  // Opens the flow for the item of the handle in GOobtenido (its number given by the handle).
  void PreparaGifting(int itemNumber);
  void RecibeDestinatario(const std::string& _destinatario) { destinatario = _destinatario; }
  void RecibeMensaje(const std::string& _mensaje) { mensaje = _mensaje; }
  void PreparaEnvio();
  void PreparaEnvioNota();
  engine::Task PermisoParaEnviarRegalo(std::string _username);
  void ConfirmarEnvio(const std::string& _hash);
  void InicializaValores();
  engine::Task EnviarRegalo(engine::FormFields form);
  void EligeTipoDeInventario();
  void RegalaItemInventario();
  void RegalaItemCloset();
  void RegalaItemFood();
  void ReverseGift(int _obj);

  // The panels.
  void IncrementaQtyEnviarRegalo();
  void DecrementaQtyEnviarRegalo();
  void SeteaMensajeEnvio(int _cantidad);
  void EstadoPanelMensajeRegalo(bool _estado);
  void IdiomaDescPanelRegalo();
  void EstadoPanelMensajeResponder(bool _estado);
  void PrepareNoteVisiting(bool _estado);
  void EstadoPanelEnvoltorio(bool _estado);
  void SetEnvoltorioCoin(int envoltorio);
  void EnableBackgroundWrap(int i);
  // Shows or hides the item-needed panel ("label_ticket_needed", its button "label_buy").
  void EstadoPanelItemNeeded(bool estado);
  void NotificacionRegaloEnviado();
  void NotificacionRegaloRecibido();
  void NotificacionPremioRecibido();
  void NotificacionNotaEnviada();

  // The form of one request: the 15 fields of the flow's values, in order (`udata` follows).
  engine::FormFields GiftFields(const std::string& token) const;

 private:
  void ShowNotification(const std::shared_ptr<engine::Sprite>& picture, const char* key);
  void RemoveOne();
  void PutBackAndSave();
  void ShowSendError();
  void HandshakeFailed(bool clearOutline);
  void ClearFirstOutline();
  void HideFriendPanel();
  void CloseFlowPanels();
  void Sent();
  void Refused();
  void NoAnswer();
  void Banned();
  void Rewards();
  void ChargeWrap();
  bool AwardTrophy();
  void UnlockSendButtons();
  void SaveGame();
  // The tier the gifts-sent count has just reached, 0 for none.
  int TierReached() const;
  bool IsGift() const { return tipo != "0"; }
};

// The control that shows whether the gift mode is on, and switches it.
class SwitchSellingToGifting : public engine::Behaviour {
 public:
  void Start() override { Refresca(); }
  void Update() override { Refresca(); }
  void SwitcheaSellingAGifting();
  std::shared_ptr<engine::Sprite> gifting, selling;

 private:
  void Refresca();
};

}  // namespace game
