// The gift flow of the house scenes: what a slot handle fills before it starts, and the start itself.
// Only what the room editor uses so far; choosing the friend and sending are still to come.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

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
  // The item-needed panel: its child "Text" says the VIP ticket is needed, "Buy" offers it.
  engine::Ref<engine::GameObject> panelItemNeeded;

  // Opens the flow for the item of the handle in GOobtenido.
  void PreparaGifting(int itemNumber);
  // Shows (true) or hides the item-needed panel over the dimming overlay.
  void EstadoPanelItemNeeded(bool estado);
};

}  // namespace game
