// The cookie-coin purchase panel as the room list opens it: the offer's fields and the panel switch.
// The purchase itself comes with the shops.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/core/house/house_services.h"

namespace game {

// Offered to its scene as the purchase panel the plush makers and machines open.
class CookiePurchaseController : public engine::Behaviour, public PurchasePanel {
 public:
  static void Register();

  void Awake() override;
  bool AbrePanelCompra(int item, bool anItem, bool machineItem) override;

  // Shows or hides the purchase panel and its blocking image.
  void EstadoPanelCompra(bool estado);

  std::int32_t purchasingItem = 0;
  bool isAnItem = false;
  bool isDailyItem = false;
  bool isCookieItem = false;
  bool isMachineItem = false;

  engine::Ref<engine::GameObject> panelCompra;
  engine::Ref<engine::GameObject> imagenBloqueadora;
};

}  // namespace game
