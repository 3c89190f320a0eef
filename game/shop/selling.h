// The sell panel of the house scenes: what the slot handles fill before it opens, its refusal panel, and
// the bar zones (the register, gift box and recycling box of the bag, closet and pantry bars). Only what
// the room editor uses so far; the sale's confirmation is still to come.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/core/house/house_services.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Offered to its scene as the coins label.
class Selling : public engine::Behaviour, public CoinsLabel {
 public:
  static void Register();

  void Awake() override;
  // "+N" coins rising over the room.
  void ShowCoinsLabel(const std::string& text) override;

  // Element 0 the bag bar's, 1 the closet bar's, 2 the pantry bar's.
  using BarZones = std::array<engine::Ref<engine::GameObject>, 3>;
  BarZones registerCashMachine, giftingBoxes, recyclingBox;

  bool vendiendo = false;  // false: recycling
  engine::Ref<engine::GameObject> GOObtenido;
  std::string tipoInventarioAExtraer;  // "inventario", "closet" or "food"
  int cantidadASumar = 0;              // coins per unit
  int cantidadAVender = 1;
  int cantidadMaxima = 0;
  int indexDelItem = 0;

  engine::Ref<engine::GameObject> PanelVender, PanelNoPuedeVender, ImagenBloqueadora;
  engine::Ref<engine::Text> cantidadAVenderText, nombreDelItemAVender, ProhibidoVenderText;
  engine::Ref<engine::Image> iconoItemAVender, IconoItemProhibido;
  // A garment on sale drawn from its shop picture: the two wings, the two trouser legs, the top with its
  // two sleeves, the two shoes; each shown only for its kind.
  engine::Ref<engine::Image> alaDerecha, alaIzquierda, pantsDerecho, pantsIzquierdo, topCamisa;
  engine::Ref<engine::Image> mangaDerecha, mangaIzquierda, zapatoDerecho, zapatoIzquierdo;
  engine::Ref<engine::GameObject> sumaCoinsGO;
  engine::Ref<engine::Text> sumaCoinsText;

  // Opens the sell panel on the fields as filled.
  void ShowSellPanel();
  // The refusal panel with the localised `key` and the item's picture.
  void ShowRefusal(std::string_view key, const std::shared_ptr<engine::Sprite>& picture);
};

// A zone object's hover size: 1.14 while the pointer is over it, else 1.
void HoverZone(const engine::Ref<engine::GameObject>& zone, bool over);

}  // namespace game
