// The sell panel of the house scenes: an item view dropped on a bar's cash register opens it with the
// item, its value per unit and the units of its slot; the player picks how many to sell and confirms, and
// the units leave the view and the lists, the coins are paid (counted up in the header) and one
// experience point per unit is granted. Also the not-sellable panel and the coin gain labels.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/time/task.h"
#include "game/core/house/house_services.h"
#include "game/shop/garment_icon_layout.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ScriptManager;
enum class InventoryKind;

// Offered to its scene as the coins label.
class Selling : public engine::Behaviour, public CoinsLabel {
 public:
  static void Register();

  // How long the coins label shows "+N".
  static constexpr float kCoinsLabelSeconds = 1.4f;

  void Awake() override;
  void Start() override;
  // While the sell panel shows: the question, the quantity and the plus and minus pictures.
  void Update() override;
  // "+N" coins rising over the room.
  void ShowCoinsLabel(const std::string& text) override;

  engine::Ref<ScriptManager> scriptManager;
  bool vendiendo = true;  // false: recycling, which pays experience only
  engine::Ref<engine::Text> sumaCoinsText;
  engine::Ref<engine::GameObject> sCTS, sumaCoinsGO;  // the coin gain label's shadow and the label
  engine::Ref<engine::GameObject> PanelVender, PanelNoPuedeVender;
  engine::Ref<engine::Image> iconoItemAVender;
  engine::Ref<engine::Text> monedasARecibir, cantidadAVenderText;
  engine::Ref<engine::GameObject> botonSuma, botonResta;
  std::shared_ptr<engine::Sprite> botonSumaGris, botonRestaGris, botonSumaAzul, botonRestaAzul;
  // Element 0 the bag bar's, 1 the closet bar's, 2 the pantry bar's.
  using BarZones = std::array<engine::Ref<engine::GameObject>, 3>;
  BarZones registerCashMachine, giftingBoxes, recyclingBox;
  engine::Ref<engine::GameObject> ImagenBloqueadora;
  int cantidadAVender = 1;
  engine::Ref<engine::Text> nombreDelItemAVender;
  // A garment on sale drawn from its shop picture: the two wings, the two trouser legs, the top with its
  // two sleeves, the two shoes; each shown only for its kind.
  engine::Ref<engine::Image> alaDerecha, alaIzquierda, pantsDerecho, pantsIzquierdo, topCamisa;
  engine::Ref<engine::Image> mangaIzquierda, mangaDerecha, zapatoIzquierdo;
  engine::Ref<engine::Image> fondoGiratorio;
  engine::Ref<engine::Image> zapatoDerecho;
  engine::Ref<engine::GameObject> GOObtenido;  // the item view on sale
  std::string tipoInventarioAExtraer;          // "inventario", "closet" or "food"
  int cantidadASumar = 0;                      // coins per unit; the total once confirmed
  int cantidadMaxima = 0;                      // units in the view's slot
  engine::Ref<engine::Text> ProhibidoVenderText;
  engine::Ref<engine::Image> IconoItemProhibido;
  engine::Color colorAzul, colorVerde;
  int indexDelItem = 0;  // the view's slot in its inventory's filtered list

  // The sale picture's ten images in the garment icon layout's roles.
  GarmentIconImages SaleImages() const;

  // Opens the sell panel on the fields as the opener filled them: one unit, plus usable, minus not.
  void ShowSellPanel();
  // The refusal panel with the localised `key` and the item's picture.
  void ShowRefusal(std::string_view key, const std::shared_ptr<engine::Sprite>& picture);

  // The panel's controls.
  void SumaCantidadVender();
  void RestaCantidadVender();
  void EligeTipoDeInventario();
  void DesactivaPanelVender();
  void DesactivaPanelProhibidoVender();

  void VendeItemInventario();
  void VendeItemCloset();
  void VendeItemFood();

  // The header's coins from balance + total - steps up to the balance; the balance is already paid.
  engine::Task SumaCoins(int total);

 private:
  void Sell(InventoryKind kind);
  void TakeUnits(InventoryKind kind);
  void ShowGains();
  void ShowHeaderCoins(int figure);
};

// The gain labels' timer: each time the label is switched on, it goes off `tiempoEspera` seconds later.
class SumaCoinsGO : public engine::Behaviour {
 public:
  float tiempoEspera = 1.5f;
  void OnEnable() override;
  void VisitFields(engine::FieldVisitor& visit) override;
};

// A zone object's hover size: 1.14 while the pointer is over it, else 1.
void HoverZone(const engine::Ref<engine::GameObject>& zone, bool over);

// The sell panel, the not-sellable panel and the coin gain labels on a house canvas, hidden; the
// panels dim the room with `overlay`.
void BuildSellPanels(engine::Transform& canvas, Selling& selling,
                     const engine::Ref<engine::GameObject>& overlay);

}  // namespace game
