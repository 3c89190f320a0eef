// The shop floors' gift purchase: the pending gift the buy panel fills when an item is tapped (the item,
// its content text, the quantity). Sending it comes with the gift road of the floors.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

class ShopGifting : public engine::Behaviour {
 public:
  std::string itemAEnviar2;  // the item number as text
  std::string contenido;     // the content text of a custom item, empty for a plain one
  int cantidadRegalar = 1;
};

}  // namespace game
