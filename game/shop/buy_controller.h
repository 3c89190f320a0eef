// The buy panel of a shop floor: a tap on an item standing on the floor opens it with the item drawn
// as it looks, the quantity goes from 1 to 49, and the confirmation pays from the floor's balance and
// puts one unit per piece bought into the buy queue, with the header counting the balance down.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/task.h"
#include "game/shop/garment_icon_layout.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class LoadShop;
class Sonidos;
class ScriptManager;
struct Item;

class BuyController : public engine::Behaviour {
 public:
  using Picture = std::shared_ptr<engine::Sprite>;
  static constexpr int kMaxQuantity = 49;

  // The pending purchase; it keeps its values after a panel closes, until the next tap.
  int idObtenidaDeCompra = 0;
  int idObjetivo = 0;
  engine::Ref<engine::GameObject> targetObtenido;
  std::string nombreObtenido;
  std::string costoObtenido;
  int costoObj = 0;
  int maximumQuantity = 1;
  int costoObtenidoDeCompra = 0;
  bool esDePaga = false;  // priced in star coins
  std::string tipoDeItemObtenido;
  std::string tipoDeMonedaAMostrar;
  std::string customNameShirt;
  int coinsT = 0;

  // Scene parts.
  engine::Ref<engine::GameObject> buyPanel, buyPanelWings, imagenBloqueo, panelMonedasInsuficientes;
  engine::Ref<engine::Text> itemNameText, itemCostText, cantidadCompraText, buyInfo;
  // The ten icon images: the regular icon, trouser legs, top, sleeves, shoes, then the wings'.
  engine::Ref<engine::Image> icono, pantsDerecho, pantsIzquierdo, topCamisa, mangaIzquierda, mangaDerecha,
      zapatoIzquierdo, zapatoDerecho, iconoAlaIzquierda, iconoAlaDerecha;
  engine::Ref<engine::Image> moneda, monedaParaAlas, fondoGiratorio;
  Picture coin, premiumCoin;
  engine::Color amarilloCoin, azulPremium;
  engine::Ref<engine::GameObject> botonSuma, botonResta;
  engine::Ref<engine::Image> botonSumaImg, botonRestaImg;
  Picture botonMasActivo, botonMenosActivo, botonMasInactivo, botonMenosInactivo;
  engine::Ref<engine::Text> descuentoCoins, descuentoPremium;
  engine::Ref<engine::GameObject> descuentoCoinsGO, descuentoPremiumGO;
  engine::Ref<engine::Text> pointsOBJ;
  engine::Ref<engine::Image> itemToAddSprite, itemFoodToAddSprite;
  engine::Ref<engine::Text> cantidadInsuficienteText, comprarMasCoinsText;
  unsigned mascaraItems = 1u << 8;

  // The custom garment panel: the preview with the typed word, the question, the instructions, the
  // refusal message, and the blocked words (the settings' list, read when the floor starts).
  engine::Ref<engine::GameObject> buyPanelCustomShirt;
  engine::Ref<engine::Text> descriptionPanelCustomShirt, ILoveCustomShirt, descriptionILoveShirt,
      prohibitedWordText;
  std::vector<std::string> prohibitedWords;
  engine::Ref<LoadShop> loadShop;
  engine::Ref<ScriptManager> scriptManager;

  void Start() override;
  // The quantity buttons' pictures, then the tap test on the frame the pointer goes down.
  void Update() override;

  void IncrementaCantidadCompra();
  void DecrementaCantidadCompra();
  void CompraConfirmada();
  // The buy-as-gift button: the shop friend panel in gift mode over the floor, the buy panels closed.
  void ComprarComoRegalo();
  void CancelaCompra();
  void DesactivaPanelMonedasInsuficientes();
  void InitLenguajePanelMonedasIsuficientes();
  engine::Task RestaCoins();
  engine::Task RestaBC();
  engine::Task TextoDescuentoCoins();
  engine::Task TextoDescuentoPremium();
  // The floor item under the pointer (layer mask `mascaraItems`), or none.
  engine::GameObject* RetornaGOClickeado() const;

  // The garment icon layout on the panel's images for the tapped object.
  void ActivaItemRegularPanelVender(engine::GameObject& target);
  void ActivaPantsPanelVender(engine::GameObject& target);
  void ActivaTopPanelVender(engine::GameObject& target);
  void ActivaZapatosPanelVender(engine::GameObject& target);
  void ActivaAlasPanelVender(engine::GameObject& target);

  // The custom garment panel shown or hidden, then laid out and worded for the pending item.
  void ActivaCustomShirtPanel(bool estado);
  // The input's whole text on every change: cleaned into customNameShirt, the preview and the question.
  void GetCustomShirtString(const std::string& _palabra);
  // The word test; true means refused.
  bool VerifyCustomShirt() const;
  void CompraILoveShirt();
  void CancelaCompraShirt();

  // Opens the panel for a floor item as a tap does; false when the object is none of the catalogue's.
  bool OpenFor(engine::GameObject& target);
  GarmentIconImages IconImages() const;

 private:
  bool TapAllowed() const;
  void WriteQuestion();
  void SetQuantity(int quantity);
  void ShowCurrency();
  void LayOut(engine::GameObject& target, GarmentKind kind);
  engine::Task CountDown(bool starCoins);
  engine::Task ShowForAWhile(engine::Ref<engine::GameObject> label);
  void ShowNotice(const std::string& key);
  void PlaySound(void (Sonidos::*effect)());
  const Item* PendingItem() const;
  void LayOutCustomPreview() const;
  void WriteCustomQuestion(bool typed);
};

// The longest word a custom garment or display prints.
inline constexpr int kCustomWordLimit = 16;

// How many units a header count-down animates for a total: none up to 2.
int CountdownUnits(int total, bool starCoins);
// The figures a count-down writes into the header after debiting `total` from `balance`: the first at
// once, then one a step; the real balance follows them. None for a total without units.
std::vector<int> CountdownFigures(int total, int balance, bool starCoins);

}  // namespace game
