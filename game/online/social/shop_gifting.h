// The shop floors' gift purchase: the buy panel fills the pending gift when an item is tapped (the item,
// its content text, the quantity); a friend is chosen in the shop friend panel, a message written, and
// the price paid from the floor's balance before the units go out as a gift in wrap 5. Every failure
// after payment gives the price back and commits the floor again.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/net/http_request.h"
#include "engine/time/task.h"

namespace engine {
class InputField;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ShopFriends;

// What the gift purchase needs of the floor's buy panel and balances, which the shops own.
class ShopGiftPurchase {
 public:
  static constexpr std::string_view kServiceName = "shop gift purchase";
  virtual ~ShopGiftPurchase() = default;
  // The chosen quantity, its total, the item's name and whether it is priced in star coins.
  virtual int Quantity() const = 0;
  virtual int Total() const = 0;
  virtual std::string ItemName() const = 0;
  virtual bool StarCoins() const = 0;
  // The floor's balance of the item's currency.
  virtual int Balance() const = 0;
  // The price taken with the header's count-down, the counts, the sound, the buy panels closed, the
  // discount line, the experience and the header balances.
  virtual void Pay() = 0;
  // The discount line shown for a while.
  virtual void ShowDiscount() = 0;
  // The balance too low: the not-enough panel over the floor.
  virtual void ShowNotEnough() = 0;
  virtual void CloseCustomShirtPanel() = 0;
  // The price back to the floor's balance and the header.
  virtual void Refund() = 0;
  // The floor's visit into the save; false when nothing was stored.
  virtual bool CommitFloor() = 0;
};

class ShopGifting : public engine::Behaviour {
 public:
  static constexpr int kShopWrap = 5;

  ShopGifting();
  void Start() override;

  std::string destinatario;
  int cantidadRegalar = 1;
  std::string itemAEnviar2;  // the item number as text
  std::string contenido;     // the content text of a custom item, empty for a plain one
  std::string mensaje;
  std::string remitente, fechaDeEnvio, recibido, fechaDeRecibido;
  std::string EnviarRegaloURL, permisoEnviarRegaloURL, password;
  engine::Ref<ShopFriends> sf;
  engine::Ref<engine::GameObject> cajaEnviandoRegaloGO, panelError, panelMensaje, panelBloqueoAmigos;
  engine::Ref<engine::Text> textoDestinatario, textoDescripcion;
  engine::Ref<engine::InputField> inputMensaje;
  engine::Ref<engine::GameObject> notificationBox;
  engine::Ref<engine::Image> notifBoxImg;
  engine::Ref<engine::Text> notifBoxText;
  std::shared_ptr<engine::Sprite> cajaRegaloSprite;

  void ActivaPanelMensaje();
  void GetMensaje(const std::string& _mensaje) { mensaje = _mensaje; }
  void DesactivaPanelMensaje();
  void CompraConfirmada();
  void PreparaEnvio();
  engine::Task PermisoParaEnviarRegalo(std::string _username);
  void ConfirmarEnvio(const std::string& _hash);
  void InicializaValores();
  engine::Task EnviarRegalo(std::string hash);
  void NotificacionRegaloEnviado();
  void DesactivaPanelError();

  // The 18 fields of one request, in order.
  engine::FormFields GiftFields(const std::string& token) const;
  // The message panel's description for the language.
  static std::string Descripcion(std::string_view language, int quantity, const std::string& itemName,
                                 const std::string& recipient, int total);

 private:
  ShopGiftPurchase* Purchase() const;
  void ClearFirstOutline();
  void HideFriendPanel();
  // Every failure after payment: the error panel, and the price back, committed.
  void FailAndRefund(bool committed);
  bool paid_ = false;
};

}  // namespace game
