// The pet controller as the doors use it: cancel what the pet does and drop what it holds. Only these
// two steps so far; the walking, taps and item use come with the pet's life.
#pragma once

#include "engine/core/component.h"

namespace game {

class InteractuablePetController : public engine::Behaviour {
 public:
  static void Register();

  void AnulaAccionesMascota();
  void SueltaJugueteManos();

  bool puedeInteractuar = false;
  int accionesAnuladas = 0;  // how often actions were cancelled
  int juguetesSoltados = 0;  // how often the hands were emptied
};

}  // namespace game
