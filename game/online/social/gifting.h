// The gift flow of the house scenes: what a slot handle fills before it starts, and the start itself.
// The room editor starts it; a friend tile names the recipient; sending is still to come.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace game {

class Gifting : public engine::Behaviour {
 public:
  static void Register();

  engine::Ref<engine::GameObject> GOobtenido;
  std::string tipoInventarioAExtraer;  // "inventario", "closet" or "food"
  int cantidadRegalar = 1;
  int cantidadMaximaRegalar = 0;
  std::string contenido;  // the content text; empty for plain items
  std::string nombreItemRegalar;
  int indexDelItem = 0;
  int itemAEnviar2 = 0;
  engine::Ref<engine::GameObject> panelCantidad;  // the quantity panel shown when the flow opens
  // Custom items go only to players with the VIP ticket: this panel offers it, over the dimming image.
  engine::Ref<engine::GameObject> panelItemNeeded, imagenBloqueadora;

  // The recipient a friend tile chose, and the friend panel's line that names it.
  std::string destinatario;
  engine::Ref<engine::Text> destinatarioText;
  // The friend panel's gift parts: the item's icon, its description, the send button.
  engine::Ref<engine::GameObject> slotItemGift, giftingDesc, botonEnviarRegalo;

  // The friend panel opened for a visit hides the gift parts.
  void OcultaParteDeRegalo();
  // Opens the flow for the item of the handle in GOobtenido.
  void PreparaGifting(int itemNumber);
  // Shows or hides the item-needed panel ("label_ticket_needed", its button "label_buy").
  void EstadoPanelItemNeeded(bool estado);
};

}  // namespace game
